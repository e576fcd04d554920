/*
 * Breaks styled characters into lines and places each letter's pen around a common origin. For
 * each line, SetLine appends letters with pens that start at 0, AlignLine shifts them sideways,
 * and the constructor then lowers them by the height so far. Only when the whole height is known
 * can all letters be raised by half of it.
 */
#include "runtime/graphics/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Runtime {
namespace {

constexpr float kTabStop = 2;  // In sizes of the text.

}  // namespace

TextLayout::TextLayout(std::span<const StyledCharacter> characters, const Options& options) {
  while (!characters.empty()) {
    const std::size_t first = letters.size();
    characters = characters.subspan(SetLine(characters, options));
    const std::span line = std::span(letters).subspan(first);
    AlignLine(line, options.alignment);

    float tallest = 0;
    for (const Letter& letter : line) tallest = std::max(tallest, letter.style.size);
    // With capitals of 0.7 and a spacing of 1.1, two lines of size 10 reach heights of 7 and 18.
    // Raised by 9, their baselines lie at 2 and -9.
    size.y += tallest * (first == 0 ? Font::Current().CapitalHeight() : options.lineSpacing);
    for (Letter& letter : line) letter.pen.y -= size.y;
  }
  for (Letter& letter : letters) letter.pen.y += size.y / 2;
}

std::size_t TextLayout::SetLine(std::span<const StyledCharacter> characters,
                                const Options& options) {
  const std::size_t first = letters.size();
  std::size_t wholeWords = 0;
  float pen = 0;
  for (const StyledCharacter& character : characters) {
    const char32_t code = character.code;
    const bool isBlank = code == U' ' || code == U'\t' || code == U'\n';
    const Glyph& glyph = Font::Current().GlyphOf(isBlank ? U' ' : code);
    if (letters.size() > first && letters.back().style.size == character.size) {
      pen -= letters.back().glyph->KerningBefore(glyph) * character.size;
    }
    pen = character.position.value_or(pen);

    const bool overflows =
        options.wrapWidth > 0 && pen + glyph.ink.Max().x * character.size > options.wrapWidth;
    // Blanks may hang over the edge. Otherwise the line is cut back to its last blank, and the
    // next call sets the dropped word again. A word with no blank before it runs on unbroken.
    if (overflows && !isBlank && wholeWords > 0) {
      letters.resize(first + wholeWords);
      break;
    }

    float advance = (glyph.advance + options.letterSpacing) * character.size;
    // At size 10 the stops are 20 apart, so a tab at 25 advances by 15 to 40. Size 0 has no stops,
    // and fmod can't divide by it.
    if (const float stop = kTabStop * character.size; code == U'\t' && stop > 0) {
      advance = stop - std::fmod(pen, stop);
    }
    letters.push_back({character, &glyph, {pen, character.rise}, advance});
    pen += advance;
    // The line keeps its newline as a letter, whose size gives even an empty line its height.
    if (code == U'\n') break;
    if (isBlank) wholeWords = letters.size() - first;
  }
  return letters.size() - first;
}

void TextLayout::AlignLine(std::span<Letter> line, TextAlignment alignment) {
  std::optional<float> left;
  float right = 0;
  for (const Letter& letter : line) {
    if (!letter.glyph->region.bitmap) continue;
    // What indents a line is part of it, unlike the room beside its first letter's ink.
    if (!left) left = letter.glyph->ink.x * letter.style.size;
    right = std::max(right, letter.pen.x + letter.glyph->ink.Max().x * letter.style.size);
  }
  if (!left) return;

  const float origin = glm::mix(*left, right, static_cast<float>(alignment) / 2);
  for (Letter& letter : line) letter.pen.x -= origin;
  size.x = std::max(size.x, right - *left);
}

}  // namespace Runtime
