#pragma once

#include "runtime/base/color.h"
#include "runtime/base/math.h"

namespace Runtime {

/// One living particle, in world space.
struct Particle {
  /// From 0 at its birth to 1 at its end.
  float Life() const { return age / lifetime; }

  Vector3 position;
  Vector3 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 1;
  Color color;
  float angle = 0;
  float spin = 0;    ///< Degrees per second.
  Vector3 axis;      ///< What it tumbles about, and the direction of its sway.
  float chance = 0;  ///< From 0 to 1, for whatever else should differ between particles.
};

}  // namespace Runtime
