#pragma once

#include "runtime/graphics/frame/view.h"
#include "runtime/world/component.h"

namespace Runtime {

/// The eye that the world is drawn from. It looks along its object's +z.
class Camera : public Component {
 public:
  static void Describe(TypeBuilder<Camera>& type);
  void OnValidate() override;
  /// Throws FormatError for an angle that no camera can see.
  static void CheckFieldOfView(float degrees);

  /// The first running camera in hierarchy order. False when there is none.
  static Ref<Camera> Main();

  View GetView() const;
  /// In points from the bottom left; z is the depth, which is negative behind the camera.
  Vector3 WorldToScreen(Vector3 point) const;
  /// From the near plane through that point of the screen.
  Ray ScreenToRay(Vector2 point) const;

  /// From the bottom of the screen to its top, in degrees. A screen narrower than 9:16 sees more,
  /// so that it loses nothing at the sides.
  float fieldOfView = 60;
  float nearPlane = 0.3f;
  float farPlane = 300;
};

}  // namespace Runtime
