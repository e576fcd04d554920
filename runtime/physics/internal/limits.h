#pragma once

#include <algorithm>

#include "runtime/base/errors.h"
#include "runtime/base/math.h"

// What may enter the simulation. Anything larger counts as infinite, since the solver's products of
// such numbers would be.
namespace Runtime {

inline constexpr float kLargestValue = 1e6f;

/// False for NaN too.
inline bool IsInRange(Vector3 vector) {
  return glm::all(glm::lessThanEqual(glm::abs(vector), Vector3(kLargestValue)));
}

inline bool IsInRange(Quaternion rotation) { return glm::dot(rotation, rotation) < 2; }

inline Vector3 CheckedVector(Vector3 vector, const char* parameter) {
  if (!IsInRange(vector)) throw ArgumentOutOfRangeError(parameter, "A finite vector is needed");
  return vector;
}

inline float CheckedLength(float length, const char* parameter) {
  if (!(length >= 0 && length <= kLargestValue)) {
    throw ArgumentOutOfRangeError(parameter, "A length must be finite and not negative");
  }
  return length;
}

/// The largest of the three, whatever their signs.
inline float LargestOf(Vector3 vector) {
  return std::max({glm::abs(vector.x), glm::abs(vector.y), glm::abs(vector.z)});
}

}  // namespace Runtime
