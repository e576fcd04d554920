#pragma once

#include "runtime/flow/script.h"

namespace Kezmo {

/// Spins its object about its own forward axis, in game time.
class KezContinuousBlobLightProjector : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<KezContinuousBlobLightProjector>& type);

  /// Degrees per second.
  virtual float Speed() const { return speed; }
  virtual void SetSpeed(float degreesPerSecond) { speed = degreesPerSecond; }

  void OnFrame() override;

 private:
  float speed = 10;
};

}  // namespace Kezmo
