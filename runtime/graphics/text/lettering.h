#pragma once

#include <string>
#include <utility>
#include <vector>

#include "runtime/graphics/frame/patch.h"
#include "runtime/graphics/text/text_layout.h"
#include "runtime/reflect/type_builder.h"

namespace Runtime {

/// A text and its look: what a Label and a WorldText have in common.
class Lettering {
 public:
  const std::string& Text() const { return text; }
  void SetText(std::string newText) { text = std::move(newText); }

  Color GetColor() const { return color; }
  void SetColor(Color newColor) { color = newColor; }
  /// It fades the outline and the shadow too.
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  /// Appends the text, flat and in the middle of `box`'s height. A side of 0 sets no limit.
  void Typeset(Rect box, std::vector<Patch>& patches) const;

  float size;
  TextAlignment align = TextAlignment::Center;
  bool rich = true;  ///< Whether tags are followed, or shown as they are.
  bool wraps = false;
  bool shrinks = true;  ///< To fit its box.

  // Shares of `size`.
  float letterSpacing = 0;
  float lineSpacing = 1.1f;
  float outline = 0;  ///< Up to 0.2.
  Vector2 shadow;

  Color outlineColor = Colors::kBlack;
  Color shadowColor{0, 0, 0, 0.35f};

 protected:
  explicit Lettering(float size) : size(size) {}

  template <class T>
  static void DescribeLettering(TypeBuilder<T>& type) {
    type.Field("text", &Lettering::text);
    type.Field("color", &Lettering::color);
    type.Field("size", &Lettering::size);
    type.Field("align", &Lettering::align);
    type.Field("rich", &Lettering::rich);
    type.Field("wraps", &Lettering::wraps);
    type.Field("shrinks", &Lettering::shrinks);
    type.Field("letterSpacing", &Lettering::letterSpacing);
    type.Field("lineSpacing", &Lettering::lineSpacing);
    type.Field("outline", &Lettering::outline);
    type.Field("shadow", &Lettering::shadow);
    type.Field("outlineColor", &Lettering::outlineColor);
    type.Field("shadowColor", &Lettering::shadowColor);
  }

 private:
  /// The layout, and the scale at which it fits `room`.
  std::pair<TextLayout, float> Fit(Vector2 room) const;

  std::string text;
  Color color;
};

}  // namespace Runtime
