#pragma once

#include <algorithm>
#include <cmath>

#include "runtime/base/math.h"

namespace Runtime {

/// Draws a point to a goal without swinging past it. Its motion is solved exactly, so the path is
/// the same at any frame rate.
class Spring {
 public:
  /// Where `position` is after `seconds`. It lags `smoothSeconds` behind a goal in steady motion.
  Vector3 Pull(Vector3 position, Vector3 goal, float smoothSeconds, float seconds) {
    const float rate = 2 / std::max(smoothSeconds, 1e-4f);
    const float decay = std::exp(-rate * seconds);
    const Vector3 gap = position - goal;
    const Vector3 drift = (velocity + gap * rate) * seconds;
    velocity = (velocity - drift * rate) * decay;
    return goal + (gap + drift) * decay;
  }

 private:
  Vector3 velocity;
};

}  // namespace Runtime
