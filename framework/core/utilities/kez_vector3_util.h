#pragma once

#include "runtime/base/math.h"

namespace Kezmo::Utils::KezVector3Util {

/// A point on the straight line from `min` to `max`, not just anywhere in the box that they span.
/// The paddings are the shares of that line to leave out at each end.
Runtime::Vector3 GetRandomVector3Between(Runtime::Vector3 min, Runtime::Vector3 max);
Runtime::Vector3 GetRandomVector3Between(Runtime::Vector3 min, Runtime::Vector3 max,
                                         float minPadding, float maxPadding);

}  // namespace Kezmo::Utils::KezVector3Util
