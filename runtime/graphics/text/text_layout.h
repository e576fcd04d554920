#pragma once

#include <span>
#include <vector>

#include "runtime/graphics/text/font.h"
#include "runtime/graphics/text/rich_text.h"

namespace Runtime {

enum class TextAlignment { Left, Center, Right };

/// Characters set in lines, by what the eye sees: the origin is halfway between the top of the
/// first line's capitals and the last baseline, and at the left, middle or right of each line's
/// ink.
struct TextLayout {
  struct Options {
    TextAlignment alignment = TextAlignment::Center;
    float wrapWidth = 0;  ///< Longer lines break after a space. 0 for never.
    float letterSpacing = 0;
    float lineSpacing = 1;
  };

  struct Letter {
    StyledCharacter style;
    const Glyph* glyph;
    Vector2 pen;
    float advance;
  };

  TextLayout(std::span<const StyledCharacter> characters, const Options& options);

  std::vector<Letter> letters;
  Vector2 size;

 private:
  /// Sets as many characters as make one line, and returns their number.
  std::size_t SetLine(std::span<const StyledCharacter> characters, const Options& options);
  void AlignLine(std::span<Letter> line, TextAlignment alignment);
};

}  // namespace Runtime
