/*
 * Paints figures into a bitmap, row by row. Paint gives each row a Brush, which applies the layers
 * in order to premultiplied floats; then the row is divided by its alpha and stored as bytes. For
 * each layer, Apply finds stretches that share one distance, LayerAt mixes fill, outline and
 * shadow, and Coverage turns distance into a smooth edge. BleedColors runs last, over the finished
 * picture.
 */
#include "runtime/graphics/pictures/painting.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "runtime/base/parallel.h"
#include "runtime/reflect/type_builder.h"

namespace Runtime {
namespace {

// Colours are premultiplied while they are mixed.
Vector4 Premultiplied(Color color) { return color.WithAlpha(1).ToVector() * color.a; }

Vector4 Over(Vector4 top, Vector4 bottom) { return top + bottom * (1 - top.a); }

/// Paints one row of a picture.
struct Brush {
  void Apply(const PaintLayer& layer, std::span<Vector4> row) const {
    // Farther from the edge than this, neither the blur, the outline nor the shifted shadow can
    // change the coverage.
    const float edgeWidth =
        layer.outline + layer.softness + pixel + (layer.shadow ? glm::length(*layer.shadow) : 0);
    for (std::size_t x = 0; x < row.size();) {
      // Away from the edge all distances paint alike, so one serves for a stretch: half the way to
      // the edge, since some shapes' distances are estimates.
      const float distance = layer.Distance(PointAt(x), size);
      // With a distance of 10, an edge width of 2 and pixels of 0.5, the stretch is 4 units, so 9
      // pixels share this distance. Near the edge it is 0 and each pixel is measured. The upper
      // bound keeps the cast to int small.
      const float stretch = std::clamp((std::abs(distance) - edgeWidth) / 2, 0.0f, size.x);
      const std::size_t end = std::min(x + 1 + static_cast<int>(stretch / pixel), row.size());
      // Outside, the whole stretch stays unpainted. Inside it is still painted pixel by pixel,
      // since a fade varies with the point.
      if (distance > edgeWidth) x = end;
      for (; x < end; ++x) {
        const Vector4 paint = LayerAt(layer, PointAt(x), distance);
        // Inside mode leaves the row's alpha as it was: over an alpha of 0.5, opaque paint gives
        // 0.5 * 0 + 1 * 0.5 = 0.5.
        const float share = layer.mode == PaintLayer::Mode::Inside ? row[x].a : 1;
        row[x] = row[x] * (1 - paint.a) + paint * share;
      }
    }
  }

  Vector2 PointAt(std::size_t x) const { return {(x + 0.5f) * pixel - size.x / 2, height}; }

  Vector4 LayerAt(const PaintLayer& layer, Vector2 point, float distance) const {
    const float filled = Coverage(distance, layer.softness);
    const float outlined = Coverage(distance - layer.outline, layer.softness);
    // The outline gets just the coverage that the fill leaves, so the two add up without a gap or
    // a double edge.
    Vector4 paint = Premultiplied(layer.outlineColor) * (outlined - filled);
    if (filled > 0) paint += FillAt(layer, point) * filled;
    // Opaque paint hides the shadow, which saves measuring the figure a second time.
    if (!layer.shadow || paint.a >= 1) return paint;

    // Moving the point back by the offset moves the shadow forward. Taking off the outline makes
    // the shadow as wide as the outlined figure.
    const float shadowDistance = layer.Distance(point - *layer.shadow, size) - layer.outline;
    return Over(paint, Premultiplied(layer.shadowColor) * Coverage(shadowDistance, /*softness=*/0));
  }

  Vector4 FillAt(const PaintLayer& layer, Vector2 point) const {
    if (!layer.fadeTo) return Premultiplied(layer.color);
    const Vector2 half = layer.size.value_or(size) / 2.0f;
    // Both ends are in the picture's frame, so the fade does not turn with the figure. A size of 4
    // by 6 at (1, 2) fades from (1, 5) to (1, -1).
    const Vector4 line = layer.fadeLine.value_or(
        Vector4(layer.at, layer.at) +
        (layer.radial ? Vector4(0, 0, half.x, 0) : Vector4(0, half.y, 0, -half.y)));

    const Vector2 way(line.z - line.x, line.w - line.y);
    const Vector2 gone = point - Vector2(line);
    // At least a pixel, so a fade line of no length does not divide by 0.
    const float length = std::max(glm::length(way), pixel);
    const float along = layer.radial ? glm::length(gone) : glm::dot(gone, way) / length;
    return glm::mix(Premultiplied(layer.color), Premultiplied(*layer.fadeTo),
                    std::clamp(along / length, 0.0f, 1.0f));
  }

  // Both ways give one half on the edge itself. A blur no wider than a pixel becomes a plain ramp
  // one pixel wide: a quarter of a pixel outside gives 0.25.
  float Coverage(float distance, float softness) const {
    if (softness > pixel) return glm::smoothstep(-softness / 2, softness / 2, -distance);
    return std::clamp(0.5f - distance / pixel, 0.0f, 1.0f);
  }

  Vector2 size;
  float pixel;   ///< Its width in units.
  float height;  ///< Of the row, above the picture's centre.
};

/// Gives each clear pixel the colour of its most solid neighbour. Filtering mixes the two, which
/// would otherwise leave a dark fringe.
void BleedColors(Bitmap& bitmap) {
  // Clamping lets pixels on the rim look for neighbours without leaving the bitmap.
  const auto pixelAt = [&](int x, int y) {
    const std::size_t row = std::clamp(y, 0, bitmap.height - 1);
    return &bitmap.pixels[4 * (row * bitmap.width + std::clamp(x, 0, bitmap.width - 1))];
  };
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      std::uint8_t* pixel = pixelAt(x, y);
      if (pixel[3] > 0) continue;
      const std::uint8_t* source = pixel;
      for (int around = 0; around < 9; ++around) {
        const std::uint8_t* neighbour = pixelAt(x - 1 + around % 3, y - 1 + around / 3);
        if (neighbour[3] > source[3]) source = neighbour;
      }
      // Alpha stays 0, so a pixel filled here never becomes a source itself, and working in place
      // spreads colour by one pixel only.
      if (source != pixel) std::copy_n(source, 3, pixel);
    }
  }
}

}  // namespace

void PaintLayer::Describe(TypeBuilder<PaintLayer>& type) {
  type.Base<Figure>();
  type.Field("mode", &PaintLayer::mode);
  type.Field("color", &PaintLayer::color);
  type.Field("fadeTo", &PaintLayer::fadeTo);
  type.Field("fadeLine", &PaintLayer::fadeLine);
  type.Field("radial", &PaintLayer::radial);
  type.Field("softness", &PaintLayer::softness);
  type.Field("outline", &PaintLayer::outline);
  type.Field("outlineColor", &PaintLayer::outlineColor);
  type.Field("shadow", &PaintLayer::shadow);
  type.Field("shadowColor", &PaintLayer::shadowColor);
}

Bitmap Paint(std::span<const PaintLayer> layers, Vector2 size, Vector2Int pixels) {
  const Vector2 step = size / Vector2(pixels);
  Bitmap bitmap{pixels.x, pixels.y,
                std::vector<std::uint8_t>(std::size_t{4} * pixels.x * pixels.y)};
  // Each row has its own brush and buffer and writes only its own bytes, so rows need no order.
  // Row 0 is the bottom one.
  ForEachInParallel(pixels.y, [&](int y) {
    const Brush brush{size, step.x, (y + 0.5f) * step.y - size.y / 2};
    std::vector<Vector4> row(pixels.x, Vector4(0));
    for (const PaintLayer& layer : layers) brush.Apply(layer, row);

    std::uint8_t* byte = &bitmap.pixels[4 * row.size() * y];
    for (Vector4 color : row) {
      // The bitmap holds plain colours, so premultiplying is undone here. Clear pixels skip this,
      // as their alpha would divide by 0.
      if (color.a > 0) color = Vector4(Vector3(color) / color.a, color.a);
      // Adding a half makes the cast below round to the nearest; 255.5 still becomes 255.
      const Vector4 bytes = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
      for (int channel = 0; channel < 4; ++channel)
        *byte++ = static_cast<std::uint8_t>(bytes[channel]);
    }
  });
  // Must wait for all rows, since it reads the rows above and below each pixel.
  BleedColors(bitmap);
  return bitmap;
}

}  // namespace Runtime
