#pragma once

#include "kit/input/khc_steer_mode.h"
#include "runtime/world/asset.h"

namespace Kezmo::HyperCasual::Character::Movement {

/// How fast a character runs and turns.
class KhcCharacterMovementSettings : public Runtime::Asset {
 public:
  static void Describe(Runtime::TypeBuilder<KhcCharacterMovementSettings>& type);

  /// What the animator's move-speed parameter gets while the character moves.
  virtual float AnimationSpeed() const { return animationSpeed; }
  /// Degrees per second at full axis.
  virtual float RotationSpeed() const { return rotationSpeed; }
  /// World units per second.
  virtual float Speed() const { return speed; }
  virtual HyperCasual::InputSystem::Model::KhcSteerMode SteerMode() const { return steerMode; }

 private:
  HyperCasual::InputSystem::Model::KhcSteerMode steerMode =
      HyperCasual::InputSystem::Model::KhcSteerMode::Horizontal;
  float speed = 7;
  float animationSpeed = 2.5f;
  float rotationSpeed = 100;
};

}  // namespace Kezmo::HyperCasual::Character::Movement
