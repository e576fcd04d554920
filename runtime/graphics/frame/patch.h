#pragma once

#include <array>
#include <memory>

#include "runtime/base/color.h"
#include "runtime/base/math.h"
#include "runtime/graphics/frame/bitmap.h"

namespace Runtime {

/// A patch's corners in their order, in shares of its width and height.
inline constexpr std::array<Vector2, 4> kPatchCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

/// A flat, unlit, blended quadrangle: a piece of a picture or one glyph. All UI and all text is
/// drawn as patches.
struct Patch {
  enum class Kind {
    Picture,  ///< The bitmap's pixels times `color`.
    Glyph,    ///< The bitmap's alpha is a distance field: 0.5 on the glyph's edge, more inside.
  };

  /// Over how many of the bitmap's pixels a glyph's field runs from 0 to 1.
  static constexpr float kFieldPixels = 32;

  Kind kind = Kind::Picture;
  std::shared_ptr<const Bitmap> bitmap;  ///< None stands for plain white.
  /// Lower left, lower right, upper right, upper left: in points on the screen, else in the world.
  std::array<Vector3, 4> corners;
  std::array<Vector2, 4> uvs;
  Color color;
  /// A glyph covers where its field is above this. Its outline is the same glyph drawn first, with
  /// a lower edge.
  float edge = 0.5f;
};

}  // namespace Runtime
