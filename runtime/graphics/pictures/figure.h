#pragma once

#include <optional>
#include <vector>

#include "runtime/base/math.h"
#include "runtime/reflect/object.h"

namespace Runtime {

/// A flat shape, known by every point's distance from its edge. Lengths are in the units of its
/// picture, from that picture's centre with y up; angles run anticlockwise from the right.
struct Figure {
  enum class Shape { Box, Circle, Arc, Line, Polygon, Star };

  static void Describe(TypeBuilder<Figure>& type);

  /// Throws FormatError when its shape lacks something that it needs.
  void Validate() const;
  /// Negative inside. `room` is the size of a figure that has none of its own.
  float Distance(Vector2 point, Vector2 room) const;

  Shape shape = Shape::Box;
  Vector2 at;
  std::optional<Vector2> size;
  float rotation = 0;
  float radius = 0;  ///< Rounds the corners.
  float stroke = 0;  ///< The width of a line or an arc. It makes any other shape hollow.
  std::vector<Vector2> points;
  Vector2 angles{0, 360};  ///< Where an arc starts and ends.
  int tips = 5;
  float waist = 0.5f;  ///< How far out a star's notches are, as a share of its tips.

  bool mirror = false;  ///< Adds its mirror image across the upright axis.
  int repeat = 1;       ///< This many copies, evenly turned about the origin.
  /// Figures that are joined to it and cut from it. They move and turn with it.
  std::vector<Figure> with;
  std::vector<Figure> without;
  float blend = 0;  ///< Rounds the seams of `with` over this length.

 private:
  float CopyDistance(Vector2 point, Vector2 room) const;
  float ShapeDistance(Vector2 point, Vector2 half) const;
};

}  // namespace Runtime
