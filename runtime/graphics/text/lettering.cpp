#include "runtime/graphics/text/lettering.h"

#include <algorithm>

namespace Runtime {
namespace {

// Shares of a letter's size.
constexpr float kBoldGrowth = 0.02f;
constexpr float kSoftEdge = 0.06f;  ///< Half a pixel of the smallest text that can be read.
constexpr float kItalicSlant = 0.2f;
constexpr float kUnderlineDrop = 0.16f;
constexpr float kUnderlineWidth = 0.07f;

/// The part of a glyph's field that is within reach of its ink. The rest would be shaded in vain.
Rect AreaAround(const Glyph& glyph, float reach) {
  reach = std::min(reach, Font::kReach);
  const Rect& ink = glyph.ink;
  return {ink.x - reach, ink.y - reach, ink.width + 2 * reach, ink.height + 2 * reach};
}

BitmapRegion RegionOf(const Glyph& glyph, Rect area) {
  const Vector2 corner = glyph.region.Uv((area.Min() - glyph.field.Min()) / glyph.field.Size());
  const Vector2 size = glyph.region.area.Size() * area.Size() / glyph.field.Size();
  return {glyph.region.bitmap, {corner.x, corner.y, size.x, size.y}};
}

/// One coat of a text: its shadow, its outline or its face.
struct Coat {
  void Apply(const TextLayout::Letter& letter, Color color, std::vector<Patch>& patches) const {
    const StyledCharacter& style = letter.style;
    const Glyph& glyph = *letter.glyph;
    if (glyph.region.bitmap) {
      const float reach = growth + (style.isBold ? kBoldGrowth : 0);
      const Rect area = AreaAround(glyph, reach + kSoftEdge);
      Patch& patch = Add(letter, area, RegionOf(glyph, area), color, patches);
      patch.kind = Patch::Kind::Glyph;
      patch.edge = Font::EdgeFor(reach);
    }
    if (style.isUnderlined && style.size > 0) {
      const Rect bar{-growth, -kUnderlineDrop - growth, letter.advance / style.size + 2 * growth,
                     kUnderlineWidth + 2 * growth};
      Add(letter, bar, Atlas::White(), color, patches);
    }
  }

  Patch& Add(const TextLayout::Letter& letter, Rect area, const BitmapRegion& region, Color color,
             std::vector<Patch>& patches) const {
    Patch& patch = patches.emplace_back(Patch{.bitmap = region.bitmap, .color = color});
    for (std::size_t index = 0; index < kPatchCorners.size(); ++index) {
      Vector2 corner = area.Min() + area.Size() * kPatchCorners[index];
      if (letter.style.isItalic) corner.x += corner.y * kItalicSlant;
      patch.corners[index] = {origin + (letter.pen + corner * letter.style.size) * scale, 0};
      patch.uvs[index] = region.Uv(kPatchCorners[index]);
    }
    return patch;
  }

  Vector2 origin;
  float scale;
  float growth;
};

}  // namespace

void Lettering::Typeset(Rect box, std::vector<Patch>& patches) const {
  if (text.empty()) return;
  const auto [layout, scale] = Fit(box.Size());
  const float side = static_cast<float>(align) - 1;
  const Vector2 origin = box.Center() + Vector2(side * (box.width / 2 - outline * size * scale), 0);

  const auto applyBeneath = [&](Vector2 offset, Color coatColor) {
    // These fade sooner than the face, or a fading text would darken as they show through it.
    coatColor.a *= color.a * color.a;
    const Coat coat{origin + offset * size * scale, scale, outline};
    for (const TextLayout::Letter& letter : layout.letters) coat.Apply(letter, coatColor, patches);
  };
  if (shadow != Vector2(0)) applyBeneath(shadow, shadowColor);
  if (outline > 0) applyBeneath({}, outlineColor);

  const Coat face{origin, scale, 0};
  for (const TextLayout::Letter& letter : layout.letters) {
    const std::optional<Color>& own = letter.style.color;
    face.Apply(letter, own ? own->WithAlpha(own->a * color.a) : color, patches);
  }
}

std::pair<TextLayout, float> Lettering::Fit(Vector2 room) const {
  constexpr float kSmallestWrappedScale = 0.25f;
  const std::vector<StyledCharacter> characters =
      rich ? ReadRichText(text, size, room.x) : ReadPlainText(text, size);
  const float margin = 2 * outline * size;

  // Smaller letters break into other lines, so a wrapped text is tried in steps.
  for (float scale = 1;; scale *= 0.92f) {
    const float wrapWidth = wraps ? room.x / scale - margin : 0;
    TextLayout layout(characters, {align, wrapWidth, letterSpacing, lineSpacing});
    float fitting = scale;
    for (const int axis : {0, 1}) {
      if (!shrinks || room[axis] <= 0) continue;
      fitting = std::min(fitting, room[axis] / (layout.size[axis] + margin));
    }
    if (!wraps || fitting == scale || scale < kSmallestWrappedScale) {
      return {std::move(layout), fitting};
    }
  }
}

}  // namespace Runtime
