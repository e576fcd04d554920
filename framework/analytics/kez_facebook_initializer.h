#pragma once

#include "framework/core/singletons/kez_global_singleton_base.h"

namespace Kezmo::Facebook {

/// Starts the run's Runtime::SocialSdk, and tells it whenever the app comes to the front.
class KezFacebookInitializer
    : public DesignPatterns::Singleton::KezGlobalSingletonBase<KezFacebookInitializer> {
 public:
  void OnCreate() override;
  void OnPause(bool paused) override;

 private:
  /// Static, since the SDK may finish after this component has gone.
  static void HandleOnFbInitCallback();
};

}  // namespace Kezmo::Facebook
