/*
 * Turns a camera's transform and lens into a View, and converts between world and screen points
 * through it. Both conversions rest on the view's spread, the half width and half height of what
 * is seen at depth 1.
 */
#include "runtime/graphics/cameras/camera.h"

#include <algorithm>
#include <cmath>

#include "runtime/base/errors.h"
#include "runtime/world/first_running.h"
#include "runtime/world/screen.h"

namespace Runtime {
namespace {

constexpr float kNarrowestAspect = 9.0f / 16;

}  // namespace

void Camera::Describe(TypeBuilder<Camera>& type) {
  type.Field("fieldOfView", &Camera::fieldOfView);
  type.Field("nearPlane", &Camera::nearPlane);
  type.Field("farPlane", &Camera::farPlane);
}

void Camera::OnValidate() {
  CheckFieldOfView(fieldOfView);
  if (nearPlane <= 0 || farPlane <= nearPlane) {
    throw FormatError("nearPlane must be between 0 and farPlane");
  }
}

void Camera::CheckFieldOfView(float degrees) {
  if (degrees <= 0 || degrees >= 180) throw FormatError("fieldOfView must be between 0 and 180");
}

Ref<Camera> Camera::Main() { return FirstRunning<Camera>(); }

View Camera::GetView() const {
  const Vector2 screen = Screen::Current().size;
  const float aspect = screen.x / screen.y;
  // At 60 degrees and an aspect of 0.45, the factor is 0.5625 / 0.45 = 1.25. The half height grows
  // from 0.577 to 0.722, and the half width stays at 0.325, as at 9:16.
  const float halfHeight =
      std::tan(glm::radians(fieldOfView / 2)) * std::max(1.0f, kNarrowestAspect / aspect);
  return {GetTransform().DrawnPosition(), GetTransform().Rotation(),
          Vector2(aspect, 1) * halfHeight, nearPlane, farPlane};
}

Vector3 Camera::WorldToScreen(Vector3 point) const {
  const View view = GetView();
  const Vector3 seen = glm::conjugate(view.rotation) * (point - view.position);
  // Level with the eye there is no projection, and the division below would be by zero.
  if (seen.z == 0) return {};
  const Vector2 fromCenter = Vector2(seen) / (view.spread * seen.z);
  return {(fromCenter + 1.0f) / 2.0f * Screen::Current().size, seen.z};
}

Ray Camera::ScreenToRay(Vector2 point) const {
  const View view = GetView();
  const Vector2 fromCenter = point / Screen::Current().size * 2.0f - 1.0f;
  // Its z is 1 before the rotation, so `direction * nearPlane` ends exactly on the near plane.
  // Normalizing it earlier would break that.
  const Vector3 direction = view.rotation * Vector3(fromCenter * view.spread, 1);
  return {view.position + direction * nearPlane, Normalized(direction)};
}

}  // namespace Runtime
