#pragma once

#include "runtime/base/math.h"

namespace Runtime {

/// What a camera sees of the world at one moment.
struct View {
  Vector3 Right() const { return rotation * kRight; }
  Vector3 Up() const { return rotation * kUp; }
  Vector3 Forward() const { return rotation * kForward; }
  /// How far `point` is in front of the eye.
  float DepthOf(Vector3 point) const { return glm::dot(point - position, Forward()); }
  /// Takes the world to the cube from -1 to 1.
  Matrix WorldToClip() const;

  Vector3 position;
  Quaternion rotation;
  Vector2 spread{1};  ///< Half the width and height that it sees at a depth of 1.
  float nearPlane = 0.3f;
  float farPlane = 300;
};

}  // namespace Runtime
