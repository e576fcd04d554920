#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: +x right, +y up, +z forward. Angles are in degrees. Vectors start as zero,
// rotations and matrices as the identity.
namespace Runtime {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};

/// The rotation that turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);

/// The angles that FromEuler turns into this rotation, each in [0, 360).
Vector3 ToEuler(Quaternion rotation);

/// The identity when the axis has no length.
Quaternion AboutAxis(Vector3 axis, float degrees);

/// The rotation that points +z along `forward`; the identity when that has no length.
Quaternion LookingAlong(Vector3 forward, Vector3 up = kUp);

/// The direction of a vector, or zero when it is too short to have one.
Vector3 Normalized(Vector3 vector);

inline float SquaredLength(Vector3 vector) { return glm::dot(vector, vector); }

/// The same angle in [-180, 180).
float WrapAngle(float degrees);

/// Cut toward zero, as a cast does; but where a cast is undefined, NaN gives 0, and a value beyond
/// the range of an int the nearer end of it.
int TruncateToInt(float value);

/// A rectangle by its lower left corner and its size.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {x + width, y + height}; }
  Vector2 Size() const { return {width, height}; }
  Vector2 Center() const { return Min() + Size() / 2.0f; }
  bool Contains(Vector2 point) const;
  bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
  Vector3 min;
  Vector3 max;

  Vector3 Center() const { return (min + max) / 2.0f; }
  Vector3 Size() const { return max - min; }
  void Include(Vector3 point);
  /// Boxes that only touch intersect too.
  bool Intersects(const Bounds& other) const;
  /// The smallest box along the axes around this one once it is moved by `matrix`.
  Bounds Transformed(const Matrix& matrix) const;
};

struct Ray {
  Vector3 origin;
  Vector3 direction = kForward;
};

}  // namespace Runtime
