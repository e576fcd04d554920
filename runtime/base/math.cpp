/*
 * Converts between Euler angles, quaternions and directions, and does the small sums on angles,
 * rectangles and boxes that go with them. FromEuler fixes the order of the turns and ToEuler
 * undoes that same order, so the two have to change together. Normalized decides which vectors are
 * too short to have a direction, and AboutAxis and LookingAlong compare its result with exact zero
 * to pick their fallbacks.
 */
#include "runtime/base/math.h"

#include <cmath>
#include <limits>

namespace Runtime {
namespace {

float WithinFullTurn(float degrees) {
  // Floor rounds down, not toward zero, so negative angles are lifted too: -90 / 360 floors to -1,
  // which gives 270.
  const float angle = degrees - 360 * std::floor(degrees / 360);
  // Rounding leaves a tiny negative angle just short of the full turn.
  return angle > 359.9999f ? 0 : angle;
}

}  // namespace

Quaternion FromEuler(Vector3 degrees) {
  const Vector3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const glm::dvec3 &right = axes[0], &up = axes[1], &forward = axes[2];
  // The size of the cosine of x. Near zero, the parts that y and z are read from below vanish as
  // well, and their arctangents would be noise.
  const double level = std::hypot(forward.x, forward.z);

  glm::dvec3 radians(std::atan2(-forward.y, level), 0, 0);
  if (level > 1e-5) {
    radians.y = std::atan2(forward.x, forward.z);
    radians.z = std::atan2(right.y, up.y);
  } else {
    // Straight up or down, y and z turn about the same axis: y takes the whole turn.
    radians.y = std::atan2(-right.z, right.x);
  }
  const Vector3 degrees = glm::degrees(radians);
  return {WithinFullTurn(degrees.x), WithinFullTurn(degrees.y), WithinFullTurn(degrees.z)};
}

Quaternion AboutAxis(Vector3 axis, float degrees) {
  const Vector3 direction = Normalized(axis);
  return direction == Vector3() ? Quaternion() : glm::angleAxis(glm::radians(degrees), direction);
}

Quaternion LookingAlong(Vector3 forward, Vector3 up) {
  forward = Normalized(forward);
  if (forward == Vector3()) return {};

  Vector3 right = Normalized(glm::cross(up, forward));
  // With `up` along `forward` the cross product is zero, so this takes the part of +x at right
  // angles to `forward`. That vanishes too when `forward` itself lies along x, hence the next
  // line.
  if (right == Vector3()) right = Normalized(kRight - forward * forward.x);
  if (right == Vector3()) right = glm::cross(kUp, forward);
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Vector3 Normalized(Vector3 vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vector3();
}

// Half a turn is added before the floor: 270 gives floor(1.25) = 1, so -90, and 180 gives -180.
float WrapAngle(float degrees) { return degrees - 360 * std::floor((degrees + 180) / 360); }

int TruncateToInt(float value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  // 2^31 is a float, and every float between it and -2^31 fits.
  constexpr float kBeyond = 2147483648.0f;
  if (value >= kBeyond) return Limits::max();
  if (value <= -kBeyond) return Limits::min();
  return static_cast<int>(value);
}

bool Rect::Contains(Vector2 point) const {
  return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

void Bounds::Include(Vector3 point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

bool Bounds::Intersects(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(min, other.max)) &&
         glm::all(glm::lessThanEqual(other.min, max));
}

Bounds Bounds::Transformed(const Matrix& matrix) const {
  const Vector3 center = matrix * Vector4(Center(), 1);
  const Vector3 half = Size() / 2.0f;
  Vector3 reach;
  // The columns are the moved axes, and absolute values find the farthest corner: a cube of half
  // size 1, turned 45 degrees about y, reaches 0.71 + 0.71 = 1.41 along x.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(matrix[axis])) * half[axis];
  return {center - reach, center + reach};
}

}  // namespace Runtime
