/*
 * Turns its object by the pointer's movement while the pointer is held. Each frame adds the drag
 * since the last one to the current angles, limits both and writes them back with a roll of 0.
 */
#include "kit/input/khc_clamped_object_rotation_with_touch_and_mouse.h"

#include "runtime/input/input.h"

namespace Kezmo::HyperCasual {

using namespace Runtime;

namespace {

/// An angle above the half turn counts as a negative one.
float ClampAngle(float angle, float from, float to) {
  if (angle < 0) angle += 360;
  // Above the half turn only the lower limit applies, shifted by a full turn, so `to` has to lie
  // between 0 and 180. With limits of -30 and 45, -10 becomes 350 and stays, 320 is raised to 330,
  // which is -30, and 60 is cut to 45.
  return angle > 180 ? glm::max(angle, from + 360) : glm::clamp(angle, from, to);
}

}  // namespace

void KhcClampedObjectRotationWithTouchAndMouse::Describe(
    TypeBuilder<KhcClampedObjectRotationWithTouchAndMouse>& type) {
  using Rotation = KhcClampedObjectRotationWithTouchAndMouse;
  type.Field("sensitivityX", &Rotation::sensitivityX);
  type.Field("sensitivityY", &Rotation::sensitivityY);
  type.Field("minX", &Rotation::minX);
  type.Field("maxX", &Rotation::maxX);
  type.Field("minY", &Rotation::minY);
  type.Field("maxY", &Rotation::maxY);
}

void KhcClampedObjectRotationWithTouchAndMouse::OnFrame() {
  // Starts each drag from where the pointer went down; otherwise the first delta would reach back
  // to the end of the previous drag and the object would jump.
  if (Input::WasPointerPressed()) lastPos = Input::PointerPosition();
  if (!Input::IsPointerHeld()) return;

  const Vector2 delta = Input::PointerPosition() - lastPos;
  const Vector3 angles = GetTransform().EulerAngles();
  // Subtracted, so a positive y delta lowers the pitch. With a sensitivity of 5 and a frame of
  // 0.02 seconds, a delta of 40 changes it by 4 degrees.
  const float pitch = angles.x - Time::Delta() * sensitivityY * delta.y;
  const float yaw = angles.y + Time::Delta() * delta.x * sensitivityX;
  GetTransform().SetEulerAngles({ClampAngle(pitch, minX, maxX), ClampAngle(yaw, minY, maxY), 0});
  lastPos = Input::PointerPosition();
}

}  // namespace Kezmo::HyperCasual
