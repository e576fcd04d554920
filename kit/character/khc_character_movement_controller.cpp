/*
 * Moves a character by one frame's worth. Move() picks the axes by the steer mode and hands them
 * on to the two-axis overload, which does the work: it checks the death flag, reports the
 * animation speed, then shifts and turns the transform. The other controllers are found on first
 * use, but the settings have to be assigned.
 */
#include "kit/character/khc_character_movement_controller.h"

#include "kit/character/character_parts.h"

namespace Kezmo::HyperCasual::Character::Movement {

using namespace Runtime;
using HyperCasual::InputSystem::Model::KhcSteerMode;

void KhcCharacterMovementController::Describe(TypeBuilder<KhcCharacterMovementController>& type) {
  type.Field("settings", &KhcCharacterMovementController::settings);
}

auto KhcCharacterMovementController::AnimationController() -> AnimationPart {
  return FindPartOnce(*this, animationController);
}

auto KhcCharacterMovementController::InputController() -> InputPart {
  return FindPartOnce(*this, inputController);
}

void KhcCharacterMovementController::Move() {
  switch (Settings()->SteerMode()) {
    case KhcSteerMode::Horizontal:
      // The one-axis Move passes on a vertical of 0, which counts as full speed, so the character
      // keeps running and the axis only turns it.
      return Move(InputController()->HorizontalAxisValue());
    case KhcSteerMode::AllDirections:
      return Move(InputController()->HorizontalAxisValue(), InputController()->VerticalAxisValue());
    case KhcSteerMode::Vertical:
      return;
  }
}

void KhcCharacterMovementController::Move(float horizontal, float vertical) {
  if (AnimationController()->IsDeath()) return;
  AnimationController()->Move(Settings()->AnimationSpeed());

  Transform& transform = GetTransform();
  const float throttle = vertical == 0 ? 1 : vertical;
  // Follows the heading from before this call's turn. At a speed of 7 and a frame of 0.02 seconds,
  // a vertical of 0 gives 7 * 0.02 = 0.14 units forward, and one of -0.5 gives 0.07 units
  // backward.
  transform.MoveBy(transform.Forward() * (throttle * Settings()->Speed() * Time::Delta()));
  // With a rotation speed of 100, half an axis over 0.02 seconds turns it by 100 * 0.5 * 0.02 = 1
  // degree.
  const float turn = Settings()->RotationSpeed() * horizontal * Time::Delta();
  transform.SetLocalRotation(transform.LocalRotation() * AboutAxis(kUp, turn));
}

}  // namespace Kezmo::HyperCasual::Character::Movement
