/*
 * Builds rich-text markup by joining strings. The tag functions end in one of the two Wrap
 * helpers, while the line feed and tab are simply appended. The colour and size variants first
 * shape their value and then hand it to the plainer function. A result can be passed in again, so
 * tags nest.
 */
#include "framework/core/extensions/kez_rich_text_ext.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace Kezmo::RichText::Extensions::KezStringExt {

using namespace Runtime;

namespace {

std::string Wrap(NullableText src, std::string_view tag) {
  return fmt::format("<{0}>{1}</{0}>", tag, src.value_or(""));
}

// The value goes into the opening tag only; the closing one repeats just the tag.
std::string Wrap(NullableText src, std::string_view tag, std::string_view value) {
  return fmt::format("<{0}={1}>{2}</{0}>", tag, value, src.value_or(""));
}

/// Halves go to the even neighbour.
long ToByte(float channel) { return std::lrint(std::min(std::max(0.0f, channel), 1.0f) * 255); }

}  // namespace

std::string ToBold(NullableText src) { return Wrap(src, "b"); }
std::string ToItalic(NullableText src) { return Wrap(src, "i"); }
std::string ToUnderline(NullableText src) { return Wrap(src, "u"); }
std::string ToSubscript(NullableText src) { return Wrap(src, "sub"); }
std::string ToSuperscript(NullableText src) { return Wrap(src, "sup"); }

std::string ToLineFeed(NullableText src) { return std::string(src.value_or("")) + '\n'; }
std::string ToTab(NullableText src) { return std::string(src.value_or("")) + '\t'; }

// Channels are clamped to 0 to 1 before scaling, so (1, 0.5, 0) gives 255, 128 and 0, and the text
// #FF8000.
std::string ToColor(NullableText src, Color value) {
  return ToColor(
      src, fmt::format("#{:02X}{:02X}{:02X}", ToByte(value.r), ToByte(value.g), ToByte(value.b)));
}

std::string ToColor(NullableText src, std::string_view value) { return Wrap(src, "color", value); }

std::string ToPosition(NullableText src, const Text::Argument& value) {
  return Wrap(src, "pos", value.text);
}

std::string ToSize(NullableText src, const Text::Argument& value) {
  return Wrap(src, "size", value.text);
}

// The sign becomes part of the value, so 4 turns into +4.
std::string ToSizeIncrement(NullableText src, const Text::Argument& value) {
  return ToSize(src, '+' + value.text);
}

std::string ToSizeDecrement(NullableText src, const Text::Argument& value) {
  return ToSize(src, '-' + value.text);
}

std::string ToSizePercent(NullableText src, const Text::Argument& value) {
  return ToSize(src, value.text + '%');
}

}  // namespace Kezmo::RichText::Extensions::KezStringExt
