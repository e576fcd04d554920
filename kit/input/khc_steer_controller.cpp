/*
 * Moves an object by axis values, in a way that depends on the steer mode. Steer chooses between
 * free movement along the world's axes and a constant run forward that the horizontal axis bends.
 * Both end in Advance, which scales a direction by the frame time and the current speed, so
 * nothing moves while the speed is at its default of 0.
 */
#include "kit/input/khc_steer_controller.h"

#include "framework/core/utilities/kez_input_util.h"

namespace Kezmo::HyperCasual::InputSystem {

using namespace Runtime;
using Model::KhcSteerMode;

void KhcSteerController::Describe(TypeBuilder<KhcSteerController>& type) {
  type.Field("steerMode", &KhcSteerController::steerMode);
  type.Field("currentSpeed", &KhcSteerController::currentSpeed);
  type.Field("isRotatable", &KhcSteerController::isRotatable);
  type.Field("rotateSpeed", &KhcSteerController::rotateSpeed);
}

void KhcSteerController::Steer(float horizontal, float vertical) {
  constexpr float kTouchSteeringSpeed = 3;
  if (SteerMode() == KhcSteerMode::Horizontal) {
    const float drag = Utils::KezInputUtil::GetCrossPlatformHorizontalAxis(kTouchSteeringSpeed);
    // Only a drag of exactly 0 lets the argument through: with a horizontal of 0.5 and a drag of
    // -0.2, the object steers by -0.2.
    OnSteerHorizontal(drag == 0 ? horizontal : drag);
  } else if (SteerMode() == KhcSteerMode::AllDirections) {
    OnSteerAllDirections(horizontal, vertical);
  }
}

void KhcSteerController::OnSteerAllDirections(float horizontal, float vertical) {
  const Vector3 direction = kForward * vertical + kRight * horizontal;
  // FaceTowards gets a point, not a direction, hence the position added to it.
  if (IsRotatable()) GetTransform().FaceTowards(GetTransform().Position() + direction);
  Advance(direction);
}

void KhcSteerController::OnSteerHorizontal(float horizontal) {
  Transform& transform = GetTransform();
  if (IsRotatable()) {
    const float turn = Time::Delta() * horizontal * RotateSpeed();
    // The turn comes before Advance, so this frame's step already follows the new heading. At a
    // rotate speed of 90, an axis of -0.5 and a frame of 0.02 seconds turn it by -0.9 degrees.
    transform.SetLocalRotation(transform.LocalRotation() * AboutAxis(kUp, turn));
    Advance(transform.Forward());
  } else {
    // The axis adds a sideways part and leaves the forward one whole: at a speed of 4, an axis of
    // 0.5 and a frame of 0.02 seconds, it goes 0.08 units forward and 0.04 to the side.
    Advance(transform.Forward() + transform.Right() * horizontal);
  }
}

void KhcSteerController::Advance(Vector3 direction) {
  GetTransform().MoveBy(direction * Time::Delta() * CurrentSpeed());
}

}  // namespace Kezmo::HyperCasual::InputSystem
