#pragma once

#include "runtime/base/color.h"
#include "runtime/base/math.h"

namespace Runtime {

/// The one light that has a direction and casts shadows.
struct Sunlight {
  Vector3 direction = glm::normalize(Vector3(0.4f, -0.8f, 0.45f));  ///< Which way it shines.
  Color color{0.96f, 0.92f, 0.66f};
  float intensity = 1;
  float shadowStrength = 1;   ///< 0 for no shadows.
  float shadowDistance = 36;  ///< From the camera; they have faded out by then.
};

/// Light that spreads from a point and has faded out at its range.
struct Lamp {
  static constexpr int kMost = 4;  ///< In one frame.

  Vector3 position;
  float range = 1;
  Vector3 light;  ///< Red, green and blue.
};

/// The sky, the light that it and the ground give to everything, and the fog.
struct Atmosphere {
  Color top{0.22f, 0.56f, 0.98f};
  Color horizon{0.78f, 0.92f, 1};
  Color bottom{0.36f, 0.70f, 0.98f};
  float gradientAngle = 30;  ///< Degrees from the horizon to where `top` and `bottom` are reached.
  Color skyLight{0.70f, 0.70f, 0.82f};
  Color groundLight{0.70f, 0.64f, 0.70f};
  /// Between these depths, things fade into the sky behind them.
  float fogStart = 50;
  float fogEnd = 120;
};

}  // namespace Runtime
