#pragma once

#include <optional>
#include <span>

#include "runtime/base/color.h"
#include "runtime/graphics/frame/bitmap.h"
#include "runtime/graphics/pictures/figure.h"

namespace Runtime {

/// A figure and how it is painted: first its shadow, then its outline, then its fill.
struct PaintLayer : Figure {
  enum class Mode {
    Over,
    Inside,  ///< Only where something has been painted already.
  };

  static void Describe(TypeBuilder<PaintLayer>& type);

  Mode mode = Mode::Over;
  Color color;
  std::optional<Color> fadeTo;
  /// From x, y to x, y in the picture. Without one, the fade runs down the figure's size, or, when
  /// it is radial, from its centre to its side.
  std::optional<Vector4> fadeLine;
  bool radial = false;
  float softness = 0;  ///< The width of a blurred edge.

  float outline = 0;  ///< Its width, outside the figure.
  Color outlineColor = Colors::kBlack;

  std::optional<Vector2> shadow;  ///< Its offset.
  Color shadowColor{0, 0, 0, 0.3f};
};

/// Paints the layers in their order, with smooth edges, on `pixels` that span `size` units.
Bitmap Paint(std::span<const PaintLayer> layers, Vector2 size, Vector2Int pixels);

}  // namespace Runtime
