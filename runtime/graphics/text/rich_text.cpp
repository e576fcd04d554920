/*
 * Turns a string into characters that each carry their full style, ready to be laid out. One
 * Reader does the work: plain stretches go through AddText, which stamps the current style on what
 * it appends, and tags go through AddTag, which changes that style for what follows. A tag that
 * AddTag refuses is added as plain text. The Reader's open tags are views into the caller's
 * string, so that string must outlive the Reader.
 */
#include "runtime/graphics/text/rich_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "runtime/base/text.h"

namespace Runtime {
namespace {

// Counts both brackets. A '<' with no '>' this near is plain text, so a stray one doesn't cost a
// search through a long text.
constexpr std::size_t kLongestTag = 32;

std::optional<Color> ReadColor(std::string_view value) {
  static constexpr std::pair<std::string_view, Color> kNamed[] = {
      {"black", Colors::kBlack}, {"white", Colors::kWhite},      {"red", Colors::kRed},
      {"green", Colors::kGreen}, {"blue", Colors::kBlue},        {"yellow", {1, 1, 0}},
      {"orange", {1, 0.5f, 0}},  {"purple", {0.6f, 0.1f, 0.9f}},
  };
  for (const auto& [name, color] : kNamed) {
    if (name == value) return color;
  }
  return Color::FromHex(value);
}

/// A number, or a percentage of `whole`.
std::optional<float> ReadLength(std::string_view value, float whole) {
  if (value.starts_with('+')) value.remove_prefix(1);
  float number = 0;
  const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  const std::string_view unit = value.substr(rest - value.data());
  // from_chars also accepts "inf" and "nan", which would spoil the pen positions.
  if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
  if (unit == "%") return number * whole / 100;
  return unit.empty() ? std::optional(number) : std::nullopt;
}

class Reader {
 public:
  Reader(float size, float width) : size(size), width(width), style{.size = size} {}

  void AddText(std::string_view text) {
    for (const char16_t unit : Text::ToUtf16(text)) {
      // The font has nothing beyond 16 bits, so a pair's first half can stand for the whole.
      const bool isSecondHalf = unit >= 0xDC00 && unit <= 0xDFFF;
      if (isSecondHalf || unit == u'\r') continue;
      StyledCharacter& added = characters.emplace_back(style);
      added.code = unit;
      // Only the first character after a pos tag jumps; those behind it follow the pen.
      added.position = std::exchange(jump, std::nullopt);
    }
  }

  /// Takes what stands between the angle brackets. False when that is no tag.
  bool AddTag(std::string_view tag) {
    if (tag.starts_with('/')) return Close(tag.substr(1));
    const std::size_t equals = std::min(tag.find('='), tag.size());
    // Without a '=', both bounds stop at the tag's end, which leaves the value empty.
    const Tag opened{tag.substr(0, equals), tag.substr(std::min(equals + 1, tag.size()))};
    if (opened.name == "pos") {
      const std::optional<float> position = ReadLength(opened.value, width);
      if (position) jump = position;
      return position.has_value();
    }
    if (!Apply(opened)) return false;
    open.push_back(opened);
    return true;
  }

  std::vector<StyledCharacter> characters;

 private:
  struct Tag {
    std::string_view name;
    std::string_view value;
  };

  bool Close(std::string_view name) {
    const auto last = std::ranges::find(open.rbegin(), open.rend(), name, &Tag::name);
    // A pos tag is never put in `open`, as it leaves no style to undo, but "/pos" must still pass
    // as a tag.
    if (last == open.rend()) return name == "pos";
    open.erase(std::next(last).base());
    // Tags need not close in the order of their opening.
    style = {.size = size};
    // Replaying the rest drops just the closed tag's effect. At a base size of 10,
    // "<size=20><sup>" makes 12; after "</size>", the sup alone makes 6.
    for (const Tag& tag : open) Apply(tag);
    return true;
  }

  bool Apply(Tag tag) {
    if (tag.name == "color") {
      const std::optional<Color> color = ReadColor(tag.value);
      if (color) style.color = color;
      return color.has_value();
    }
    if (tag.name == "size") {
      const std::optional<float> length = ReadLength(tag.value, size);
      const bool isRelative = tag.value.starts_with('+') || tag.value.starts_with('-');
      // Signed lengths count from the base size, not from an enclosing tag's: with a base of 10,
      // "+2" is 12, "-2" is 8 and "150%" is 15.
      if (length) style.size = std::max(*length + (isRelative ? size : 0), 0.0f);
      return length.has_value();
    }
    if (tag.name == "sub" || tag.name == "sup") {
      style.rise += style.size * (tag.name == "sup" ? 0.35f : -0.15f);
      style.size *= 0.6f;
      return true;
    }
    if (tag.name == "b") return style.isBold = true;
    if (tag.name == "i") return style.isItalic = true;
    if (tag.name == "u") return style.isUnderlined = true;
    return false;
  }

  float size;
  float width;
  StyledCharacter style;
  std::vector<Tag> open;
  std::optional<float> jump;
};

}  // namespace

std::vector<StyledCharacter> ReadPlainText(std::string_view text, float size) {
  Reader reader(size, 0);
  reader.AddText(text);
  return std::move(reader.characters);
}

std::vector<StyledCharacter> ReadRichText(std::string_view text, float size, float width) {
  Reader reader(size, width);
  while (!text.empty()) {
    const std::size_t close = text.substr(0, kLongestTag).find('>');
    if (text.starts_with('<') && close != text.npos && reader.AddTag(text.substr(1, close - 1))) {
      text.remove_prefix(close + 1);
    } else {
      // The search starts at 1 to step over a refused '<', so at least one character is taken and
      // the loop ends.
      const std::string_view plain = text.substr(0, text.find('<', 1));
      reader.AddText(plain);
      text.remove_prefix(plain.size());
    }
  }
  return std::move(reader.characters);
}

}  // namespace Runtime
