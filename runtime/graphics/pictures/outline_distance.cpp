/*
 * Gathers the least squared distance to the edges and the winding number of the point, edge by
 * edge.
 */
#include "runtime/graphics/pictures/outline_distance.h"

#include <algorithm>

namespace Runtime {

void OutlineDistance::AddPath(std::span<const Vector2> corners) {
  for (std::size_t next = 1; next < corners.size(); ++next) {
    AddEdge(corners[next - 1], corners[next]);
  }
}

void OutlineDistance::AddLoop(std::span<const Vector2> corners) {
  AddPath(corners);
  if (!corners.empty()) AddEdge(corners.back(), corners.front());
}

void OutlineDistance::AddEdge(Vector2 from, Vector2 to) {
  const Vector2 edge = to - from;
  const Vector2 toPoint = point - from;
  // The lower bound keeps an edge of no length from dividing by 0; it then counts as a point.
  const float along = glm::dot(toPoint, edge) / std::max(glm::dot(edge, edge), 1e-12f);
  const Vector2 gap = toPoint - edge * std::clamp(along, 0.0f, 1.0f);
  nearestSquared = std::min(nearestSquared, glm::dot(gap, gap));

  const bool rises = to.y > point.y;
  // An edge counts only if it crosses the point's height. An end at exactly that height counts as
  // below, so a shared corner is not counted twice.
  if (rises == (from.y > point.y)) return;
  const bool isLeftOfEdge = edge.x * toPoint.y > edge.y * toPoint.x;
  // Counts just the crossings to the right of the point: 1 for a rising edge, -1 for a falling
  // one.
  if (isLeftOfEdge == rises) winding += rises ? 1 : -1;
}

}  // namespace Runtime
