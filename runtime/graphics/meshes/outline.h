#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/base/math.h"

namespace Runtime {

/// A point of a flat line that runs anticlockwise around what it encloses.
struct OutlinePoint {
  Vector2 position;
  Vector2 normal;
  /// Moving every point by its own `outward` moves every edge out by one unit.
  Vector2 outward;
};

/// A sharp corner is two points with different normals.
using Outline = std::vector<OutlinePoint>;

enum class Ends { Open, Joined };

/// The line through `corners`, each cut back by up to `rounding` and replaced by a curve that has
/// `segments` pieces to the full circle. Shallow corners are shaded as if they were round.
Outline TraceOutline(std::span<const Vector2> corners, Ends ends, float rounding, int segments);

/// How many points TraceOutline gives, worked out without tracing them.
std::int64_t CountOutline(std::span<const Vector2> corners, Ends ends, float rounding,
                          int segments);

/// A piece of the circle around `center`, from and to an angle that counts from +x towards +y.
Outline TraceArc(Vector2 center, float radius, float fromDegrees, float toDegrees, int pieces);

/// Triangles that fill a joined outline, as indices into it.
std::vector<int> FillOutline(const Outline& outline);

}  // namespace Runtime
