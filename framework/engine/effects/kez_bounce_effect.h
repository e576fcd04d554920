#pragma once

#include "runtime/flow/script.h"

namespace Kezmo::Effects {

/// Bounces its object up and down while it is enabled.
class KezBounceEffect : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<KezBounceEffect>& type);

  virtual float BounceTime() const { return bounceTime; }
  virtual void SetBounceTime(float seconds) { bounceTime = seconds; }
  virtual float BounceHeight() const { return bounceHeight; }
  virtual void SetBounceHeight(float height) { bounceHeight = height; }

  void OnEnable() override { StartBounce(); }
  void OnDisable() override { StopBounce(); }

  virtual void StartBounce();
  /// A bounce that is under way still lands.
  virtual void StopBounce() { repetitions.Clear(); }

 protected:
  virtual void WhenBounce();

 private:
  Runtime::Tween MoveUpBy(float height);

  float bounceTime = 0.5f;  ///< Seconds, up and down together.
  float bounceHeight = 1;
  Runtime::CompositeDisposable repetitions;
  Runtime::Tween rise;
  Runtime::Tween fall;
};

}  // namespace Kezmo::Effects
