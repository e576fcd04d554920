#pragma once

#include <optional>
#include <string>
#include <string_view>

// Here "whitespace" and "blank" mean the space character alone. Only the two functions that are
// spelt "WhiteSpace" count tabs, line breaks and the other spaces of Unicode.
namespace Kezmo::Extensions {

/// A UTF-8 text that may be missing.
using NullableText = std::optional<std::string_view>;

namespace KezCharExt {

constexpr bool IsWhitespace(char16_t source) { return source == ' '; }
constexpr bool IsNotWhitespace(char16_t source) { return !IsWhitespace(source); }

}  // namespace KezCharExt

/// A missing text throws NullReferenceError, unless the name or the comment allows for it.
namespace KezStringExt {

// A missing text counts as empty.
std::string AppendNewLineEnd(NullableText source);
std::string AppendNewLineStart(NullableText source);

// Indexes count 16-bit code units, not bytes. They are -1 when there is no such character.
int IndexOfFirstDigit(NullableText source);
int IndexOfFirstLetter(NullableText source);
/// The first occurrence has an `n` of 1. Throws ArgumentNullError for a missing text, and
/// ArgumentOutOfRangeError unless it has `n` code units from `startIndex` on.
int IndexOfNth(NullableText source, char16_t value, int n);
int IndexOfNth(NullableText source, char16_t value, int startIndex, int n);

bool IsEmpty(NullableText source);
bool IsNotEmpty(NullableText source);
/// Any number of spaces, or none.
bool IsBlank(NullableText source);
bool IsNotBlank(NullableText source);
/// Exactly one space, which a missing text is not.
bool IsWhitespace(NullableText source);
bool IsNotWhitespace(NullableText source);
bool IsEmptyOrWhitespace(NullableText source);
bool IsNotEmptyOrWhitespace(NullableText source);

bool IsNullOrEmpty(NullableText source);
bool IsNotNullOrEmpty(NullableText source);
bool IsNullOrBlank(NullableText source);
bool IsNotNullOrBlank(NullableText source);
bool IsNullOrWhiteSpace(NullableText source);
bool IsNotNullOrWhiteSpace(NullableText source);

}  // namespace KezStringExt
}  // namespace Kezmo::Extensions
