/*
 * Tests and searches texts that may be missing. Functions that need a text throw through Present
 * or a check of their own; the others allow for a missing one before they read it. Searches
 * convert UTF-8 to UTF-16 first, so that positions count code units. The negated tests call their
 * positive twin and so share its treatment of a missing text.
 */
#include "framework/core/extensions/kez_string_ext.h"

#include <algorithm>

#include "runtime/base/errors.h"
#include "runtime/base/text.h"

namespace Kezmo::Extensions::KezStringExt {

using namespace Runtime;

namespace {

std::string_view Present(NullableText source) {
  if (!source) throw NullReferenceError("A missing text was used");
  return *source;
}

// In "é7" the digit is at 1, though its byte offset is 2.
int IndexOfFirst(NullableText source, bool (*matches)(char32_t)) {
  const std::u16string units = Text::ToUtf16(Present(source));
  const auto found = std::ranges::find_if(units, matches);
  return found == units.end() ? -1 : static_cast<int>(found - units.begin());
}

}  // namespace

std::string AppendNewLineEnd(NullableText source) {
  return std::string(source.value_or("")) + '\n';
}
std::string AppendNewLineStart(NullableText source) {
  return '\n' + std::string(source.value_or(""));
}

int IndexOfFirstDigit(NullableText source) { return IndexOfFirst(source, Text::IsDigit); }
int IndexOfFirstLetter(NullableText source) { return IndexOfFirst(source, Text::IsLetter); }

int IndexOfNth(NullableText source, char16_t value, int n) {
  return IndexOfNth(source, value, 0, n);
}

int IndexOfNth(NullableText source, char16_t value, int startIndex, int n) {
  if (!source) throw ArgumentNullError("source");
  const std::u16string units = Text::ToUtf16(*source);
  const int length = static_cast<int>(units.size());
  // A start at the very end passes, but then 0 is the only n that does.
  if (startIndex < 0 || startIndex > length) {
    throw ArgumentOutOfRangeError(
        "startIndex",
        "Index was out of range. Must be non-negative and less than the size of the collection");
  }
  if (n < 0 || n > length - startIndex) {
    throw ArgumentOutOfRangeError(
        "n", "n must be positive and count must refer to a location within the string.");
  }

  int count = 0;
  for (int index = startIndex; index < length; ++index) {
    // The count rises only on a match, so an n of 0 is never met and ends in -1. For 'a' in
    // "banana" from 2 with an n of 2, the matches are at 3 and 5, which gives 5.
    if (units[index] == value && ++count == n) return index;
  }
  return -1;
}

bool IsEmpty(NullableText source) { return Present(source).empty(); }
bool IsNotEmpty(NullableText source) { return !IsEmpty(source); }
bool IsBlank(NullableText source) {
  return std::ranges::all_of(Present(source), KezCharExt::IsWhitespace);
}
bool IsNotBlank(NullableText source) { return !IsBlank(source); }
bool IsWhitespace(NullableText source) { return source == " "; }
bool IsNotWhitespace(NullableText source) { return !IsWhitespace(source); }
// IsEmpty runs first, so a missing text throws here although IsWhitespace would accept it.
bool IsEmptyOrWhitespace(NullableText source) { return IsEmpty(source) || IsWhitespace(source); }
bool IsNotEmptyOrWhitespace(NullableText source) { return !IsEmptyOrWhitespace(source); }

// The short circuit keeps IsEmpty from throwing on a missing text.
bool IsNullOrEmpty(NullableText source) { return !source || IsEmpty(source); }
bool IsNotNullOrEmpty(NullableText source) { return !IsNullOrEmpty(source); }
bool IsNullOrBlank(NullableText source) { return !source || IsBlank(source); }
bool IsNotNullOrBlank(NullableText source) { return !IsNullOrBlank(source); }

// Converted first because spaces beyond ASCII take several bytes in UTF-8. An empty text gives
// true.
bool IsNullOrWhiteSpace(NullableText source) {
  return !source || std::ranges::all_of(Text::ToUtf16(*source), Text::IsWhiteSpace);
}

bool IsNotNullOrWhiteSpace(NullableText source) { return !IsNullOrWhiteSpace(source); }

}  // namespace Kezmo::Extensions::KezStringExt
