#pragma once

#include <span>

#include "runtime/base/math.h"

namespace Runtime {

/// The distance of a point from outlines that are added one by one.
class OutlineDistance {
 public:
  explicit OutlineDistance(Vector2 point) : point(point) {}

  void AddEdge(Vector2 from, Vector2 to);
  void AddPath(std::span<const Vector2> corners);
  void AddLoop(std::span<const Vector2> corners);

  float Unsigned() const { return glm::sqrt(nearestSquared); }
  /// Negative inside the loops. A loop that runs the other way round is a hole.
  float Signed() const { return winding == 0 ? Unsigned() : -Unsigned(); }

 private:
  Vector2 point;
  float nearestSquared = 1e12f;
  int winding = 0;
};

}  // namespace Runtime
