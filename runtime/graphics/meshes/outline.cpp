/*
 * Turns a row of corners into an outline, whose points carry a position, a normal and an outward
 * vector, and fills closed outlines with triangles. TraceOutline sends each corner through
 * AddCorner, except the two ends of an open line. CountOutline takes the same decisions through
 * CornerPoints without making the points, so a change to one side must be made to the other.
 * TraceArc makes points of the same kind along a circle, and FillOutline returns indices into the
 * outline that it is given.
 */
#include "runtime/graphics/meshes/outline.h"

#include <algorithm>
#include <cmath>

namespace Runtime {
namespace {

constexpr float kSharpCornerDegrees = 40;
constexpr float kSamePoint = 1e-5f;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// A quarter turn clockwise: an edge along (1, 0) gets (0, -1). That points outwards when the
// corners run counterclockwise.
Vector2 NormalOf(Vector2 along) { return Normalized({along.y, -along.x, 0}); }

/// How far the line turns between edges with these normals.
float DegreesBetween(Vector2 in, Vector2 out) {
  // Rounding errors can take the dot product just past 1, where acos gives NaN.
  return glm::degrees(std::acos(std::clamp(glm::dot(in, out), -1.0f, 1.0f)));
}

/// How many pieces the curve of a rounded corner has.
int CurvePieces(float degrees, int segments) {
  // A right angle at 32 segments gives 4.8, cut to 4. At least 1, because AddCorner divides by it.
  return std::max(1, static_cast<int>(degrees / 360 * segments * 0.6f));
}

/// How many points AddCorner gives.
int CornerPoints(Vector2 before, Vector2 corner, Vector2 after, float rounding, int segments) {
  const float degrees = DegreesBetween(NormalOf(corner - before), NormalOf(after - corner));
  if (rounding == 0) return degrees < kSharpCornerDegrees ? 1 : 2;
  return CurvePieces(degrees, segments) + 1;
}

void AddCorner(Outline& outline, Vector2 before, Vector2 corner, Vector2 after, float rounding,
               int segments) {
  const Vector2 in = NormalOf(corner - before);
  const Vector2 out = NormalOf(after - corner);
  const float degrees = DegreesBetween(in, out);

  if (rounding == 0) {
    // Moving the corner by this moves both its edges out by 1: normals (1, 0) and (0, 1) give (1,
    // 1). The floor of 0.2 keeps the vector below about 3.2 long at a spike.
    const Vector2 outward = (in + out) / std::max(1 + glm::dot(in, out), 0.2f);
    if (degrees < kSharpCornerDegrees) {
      // A slight bend shares one averaged normal and looks smooth; a sharp one gets a point for
      // each edge's normal.
      outline.push_back({corner, glm::normalize(in + out), outward});
    } else {
      outline.insert(outline.end(), {{corner, in, outward}, {corner, out, outward}});
    }
    return;
  }

  const auto cutBack = [&](Vector2 towards) {
    // At most half of each edge is cut, so that the curves at its two ends can't overlap. A
    // rounding of 1 on an edge 1.5 long cuts 0.75.
    return glm::mix(corner, towards, std::min(rounding / glm::distance(corner, towards), 0.5f));
  };
  const Vector2 start = cutBack(before);
  const Vector2 end = cutBack(after);
  const int pieces = CurvePieces(degrees, segments);
  for (int piece = 0; piece <= pieces; ++piece) {
    const float share = static_cast<float>(piece) / pieces;
    // A quadratic curve from `start` to `end`, pulled towards the corner. The line between `from`
    // and `to` touches it at `share`, so its normal is the curve's, and the first and last normals
    // match the straight edges.
    const Vector2 from = glm::mix(start, corner, share);
    const Vector2 to = glm::mix(corner, end, share);
    const Vector2 normal = NormalOf(to - from);
    outline.push_back({glm::mix(from, to, share), normal, normal});
  }
}

}  // namespace

Outline TraceOutline(std::span<const Vector2> corners, Ends ends, float rounding, int segments) {
  Outline outline;
  const std::size_t count = corners.size();
  for (std::size_t index = 0; index < count; ++index) {
    // Adding `count` first keeps the unsigned index from dropping below 0.
    const Vector2& before = corners[(index + count - 1) % count];
    const Vector2& corner = corners[index];
    const Vector2& after = corners[(index + 1) % count];
    if (ends == Ends::Open && (index == 0 || index == count - 1)) {
      const Vector2 normal = NormalOf(index == 0 ? after - corner : corner - before);
      outline.push_back({corner, normal, normal});
    } else {
      AddCorner(outline, before, corner, after, rounding, segments);
    }
  }
  return outline;
}

std::int64_t CountOutline(std::span<const Vector2> corners, Ends ends, float rounding,
                          int segments) {
  std::int64_t count = 0;
  const std::size_t size = corners.size();
  for (std::size_t index = 0; index < size; ++index) {
    if (ends == Ends::Open && (index == 0 || index == size - 1)) {
      ++count;
    } else {
      count += CornerPoints(corners[(index + size - 1) % size], corners[index],
                            corners[(index + 1) % size], rounding, segments);
    }
  }
  return count;
}

Outline TraceArc(Vector2 center, float radius, float fromDegrees, float toDegrees, int pieces) {
  Outline outline;
  for (int piece = 0; piece <= pieces; ++piece) {
    // Both ends are included, so a full circle has two points where it closes. `pieces` must be at
    // least 1.
    const float angle = glm::radians(fromDegrees + (toDegrees - fromDegrees) * piece / pieces);
    const Vector2 normal(std::cos(angle), std::sin(angle));
    outline.push_back({center + normal * radius, normal, normal});
  }
  return outline;
}

// Cuts off ears, triangles with none of the other corners in them, until fewer than three corners
// are left. Without doubled points, n corners give n - 2 triangles.
std::vector<int> FillOutline(const Outline& outline) {
  std::vector<int> left;
  for (std::size_t index = 0; index < outline.size(); ++index) {
    const Vector2 next = outline[(index + 1) % outline.size()].position;
    // Of the two points at a sharp corner only the second stays, since a side without length would
    // spoil the test for ears.
    if (glm::distance(outline[index].position, next) > kSamePoint) left.push_back(index);
  }

  const auto neighbour = [&](std::size_t place) { return left[place % left.size()]; };
  const auto isEar = [&](std::size_t place) {
    const Vector2 a = outline[neighbour(place)].position;
    const Vector2 b = outline[neighbour(place + 1)].position;
    const Vector2 c = outline[neighbour(place + 2)].position;
    // The outline must run counterclockwise, where a left turn bulges outwards. A straight corner
    // passes too, so that it can be removed.
    return Cross(b - a, c - b) >= 0 && std::ranges::none_of(left, [&](int other) {
             const Vector2 p = outline[other].position;
             // Compares positions rather than indices, so a point elsewhere in the outline that
             // coincides with a corner doesn't block the ear.
             return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 &&
                    Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
           });
  };

  std::vector<int> triangles;
  while (left.size() >= 3) {
    // An outline that crosses itself may have no ear; its last corner goes all the same.
    std::size_t place = 0;
    while (place + 1 < left.size() && !isEar(place)) ++place;
    triangles.insert(triangles.end(),
                     {neighbour(place), neighbour(place + 1), neighbour(place + 2)});
    // The ear's middle corner goes; when `place` is the last, that corner has wrapped round to the
    // front.
    left.erase(left.begin() + (place + 1) % left.size());
  }
  return triangles;
}

}  // namespace Runtime
