#pragma once

#include <gmock/gmock.h>

#include "runtime/base/math.h"

namespace Testing {

/// Matches a Vector3 that differs by no more than rounding.
MATCHER_P3(IsAt, x, y, z, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
  return glm::distance(arg, Runtime::Vector3(x, y, z)) < 1e-3f;
}

}  // namespace Testing
