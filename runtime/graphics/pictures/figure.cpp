/*
 * Computes signed distances from figures, which are trees of shapes. Distance takes the nearest of
 * the repeated and mirrored copies, CopyDistance moves the point into the figure's own frame and
 * applies stroke and parts, and ShapeDistance measures the bare shape. Parts call Distance again
 * in that frame, so they follow their parent. Validate should pass first, since the formulas rely
 * on the limits it checks.
 */
#include "runtime/graphics/pictures/figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "runtime/base/errors.h"
#include "runtime/graphics/pictures/outline_distance.h"
#include "runtime/reflect/type_builder.h"

namespace Runtime {
namespace {

// The message in Validate spells this number out, so the two must change together.
constexpr int kMostCopies = 64;

Vector2 Direction(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float AngleOf(Vector2 point) { return glm::degrees(std::atan2(point.y, point.x)); }

// Turns anticlockwise: (1, 0) by 90 degrees becomes (0, 1).
Vector2 Turned(Vector2 point, float degrees) {
  if (degrees == 0) return point;
  const Vector2 right = Direction(degrees);
  return right * point.x + Vector2(-right.y, right.x) * point.y;
}

// Measures from a box shrunk by the radius, then takes the radius off. With half (3, 2) and radius
// 1, the point (5, 0) is (3, -1) beyond the inner box, so the result is 3 - 1 = 2.
float BoxDistance(Vector2 point, Vector2 half, float radius) {
  radius = std::min({radius, half.x, half.y});
  const Vector2 beyond = glm::abs(point) - half + radius;
  return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) -
         radius;
}

/// Exact for a circle, and close near the edge of an ellipse.
float EllipseDistance(Vector2 point, Vector2 half) {
  const float reach = glm::length(point / half);
  const float slope = glm::length(point / (half * half));
  // For a circle this comes down to length minus radius: with radius 2, the point (3, 0) gives 1.5
  // * 0.5 / 0.75 = 1. The slope is 0 at the centre, where the shorter half is the depth.
  return slope > 0 ? reach * (reach - 1) / slope : -std::min(half.x, half.y);
}

float ArcDistance(Vector2 point, float radius, Vector2 angles) {
  const float middle = (angles.x + angles.y) / 2;
  const float halfSweep = std::abs(angles.y - angles.x) / 2;
  // Past either end the angle sticks to that end, so the distance is to the end point and a
  // stroked arc gets round ends.
  const float nearest = std::clamp(WrapAngle(AngleOf(point) - middle), -halfSweep, halfSweep);
  return glm::distance(point, Direction(middle + nearest) * radius);
}

float StarDistance(Vector2 point, float radius, int tips, float waist) {
  // Every edge is the same as the one from the nearest tip to its notch.
  const float sector = 360.0f / static_cast<float>(tips);
  // Folds the plane onto half a sector, with 0 at a tip and one tip pointing up. Five tips have
  // sectors of 72 degrees, so this runs from 0 to 36.
  const float fromTip = std::abs(std::remainder(AngleOf(point) - 90, sector));
  const Vector2 folded = Direction(fromTip) * glm::length(point);
  const std::array edge{Vector2(radius, 0), Direction(sector / 2) * radius * waist};

  OutlineDistance distance(folded);
  distance.AddPath(edge);
  // Points to the right of the way from tip to notch, which is out of the star, so the sign is
  // negative inside.
  const Vector2 outward(edge[1].y - edge[0].y, edge[0].x - edge[1].x);
  return std::copysign(distance.Unsigned(), glm::dot(folded - edge[0], outward));
}

// A minimum with a rounded seam. Where both distances are 0 and the blend is 4, the result is -16
// / 16 = -1, so the seam is filled. A blend of 0 never overlaps and so never divides by 0.
float Join(float first, float second, float blend) {
  const float nearer = std::min(first, second);
  const float overlap = blend - std::abs(first - second);
  return overlap > 0 ? nearer - overlap * overlap / (4 * blend) : nearer;
}

}  // namespace

void Figure::Describe(TypeBuilder<Figure>& type) {
  type.Field("shape", &Figure::shape);
  type.Field("at", &Figure::at);
  type.Field("size", &Figure::size);
  type.Field("rotation", &Figure::rotation);
  type.Field("radius", &Figure::radius);
  type.Field("stroke", &Figure::stroke);
  type.Field("points", &Figure::points);
  type.Field("angles", &Figure::angles);
  type.Field("tips", &Figure::tips);
  type.Field("waist", &Figure::waist);
  type.Field("mirror", &Figure::mirror);
  type.Field("repeat", &Figure::repeat);
  type.Field("with", &Figure::with);
  type.Field("without", &Figure::without);
  type.Field("blend", &Figure::blend);
}

void Figure::Validate() const {
  const auto require = [](bool holds, const char* message) {
    if (!holds) throw FormatError(message);
  };
  require(!size || (size->x > 0 && size->y > 0), "A figure's size must be above 0");
  require(repeat >= 1 && repeat <= kMostCopies, "A figure can be repeated 1 to 64 times");
  require(shape != Shape::Line || points.size() >= 2, "A line needs two points");
  require(shape != Shape::Polygon || points.size() >= 3, "A polygon needs three points");
  require(shape != Shape::Star || tips >= 2, "A star needs two tips");
  // Their distances are never below 0 until half the stroke is taken off, so without one they
  // would have no inside.
  require((shape != Shape::Line && shape != Shape::Arc) || stroke > 0,
          "A line or an arc needs a stroke");
  for (const Figure& part : with) part.Validate();
  for (const Figure& part : without) part.Validate();
}

float Figure::Distance(Vector2 point, Vector2 room) const {
  float nearest = std::numeric_limits<float>::max();
  for (int copy = 0; copy < repeat; ++copy) {
    // Turning the point about the picture's origin stands in for turning the figure, so a figure
    // with an offset `at` repeats in a ring. Three copies use 0, 120 and 240 degrees.
    const Vector2 turned =
        Turned(point, 360 * static_cast<float>(copy) / static_cast<float>(repeat));
    nearest = std::min(nearest, CopyDistance(turned, room));
    if (mirror) nearest = std::min(nearest, CopyDistance({-turned.x, turned.y}, room));
  }
  return nearest;
}

float Figure::CopyDistance(Vector2 point, Vector2 room) const {
  // Undoes the figure's placing in reverse order: first the offset, then the rotation.
  const Vector2 local = Turned(point - at, -rotation);
  const Vector2 extent = size.value_or(room);
  float distance = ShapeDistance(local, extent / 2.0f);
  if (shape == Shape::Line || shape == Shape::Arc) {
    distance -= stroke / 2;
  } else if (stroke > 0) {
    // Keeps a wall inside the edge. With a stroke of 2, a depth of 1 stays -1, while a depth of 5
    // becomes 3, which is outside.
    distance = std::max(distance, -distance - stroke);
  }

  // Parts come after the stroke, so it does not hollow them. Cuts come last, so they also go
  // through what was joined.
  for (const Figure& part : with) distance = Join(distance, part.Distance(local, extent), blend);
  for (const Figure& part : without) distance = std::max(distance, -part.Distance(local, extent));
  return distance;
}

float Figure::ShapeDistance(Vector2 point, Vector2 half) const {
  OutlineDistance outline(point);
  switch (shape) {
    case Shape::Box:
      return BoxDistance(point, half, radius);
    case Shape::Circle:
      return EllipseDistance(point, half);
    case Shape::Arc:
      // Puts the stroke's outer rim on the size: a width of 10 and a stroke of 2 give a middle
      // radius of 4.
      return ArcDistance(point, half.x - stroke / 2, angles);
    case Shape::Star:
      // Shrinks the star before rounding grows it again, so its tips still reach the size. A
      // polygon below is not shrunk and grows past its points by the radius.
      return StarDistance(point, half.x - radius, tips, waist) - radius;
    case Shape::Line:
      outline.AddPath(points);
      return outline.Unsigned();
    case Shape::Polygon:
      break;
  }
  outline.AddLoop(points);
  return outline.Signed() - radius;
}

}  // namespace Runtime
