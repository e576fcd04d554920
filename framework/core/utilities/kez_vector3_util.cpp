/*
 * Picks random points on a line between two vectors.
 */
#include "framework/core/utilities/kez_vector3_util.h"

#include "runtime/base/random.h"

namespace Kezmo::Utils::KezVector3Util {

using namespace Runtime;

Vector3 GetRandomVector3Between(Vector3 min, Vector3 max) {
  // One draw serves all three axes; separate draws would leave the line.
  return min + (max - min) * Random::Range(0.0f, 1.0f);
}

Vector3 GetRandomVector3Between(Vector3 min, Vector3 max, float minPadding, float maxPadding) {
  // From 0 to 10, paddings of 0.1 and 0.2 leave 1 to 8.
  return GetRandomVector3Between(min + (max - min) * minPadding, max + (min - max) * maxPadding);
}

}  // namespace Kezmo::Utils::KezVector3Util
