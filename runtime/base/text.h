#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

/// Texts are UTF-8. Numbers are written the same way everywhere, with a decimal point.
namespace Runtime::Text {

/// A text or a number, as it goes into a pattern.
struct Argument {
  Argument(std::string value) : text(std::move(value)) {}
  Argument(std::string_view value) : text(value) {}
  Argument(const char* value) : text(value) {}
  Argument(std::integral auto value) : text(std::to_string(value)) {}
  /// In the shortest form that reads back the same: 12, not 12.0.
  Argument(float value);

  std::string text;
};

/// Fills in a pattern that is only known at run time, such as "Level {0}". "{{" and "}}" stand for
/// single braces. Any other brace, and a number without an argument, throws FormatError.
std::string FormatPattern(std::string_view pattern, std::initializer_list<Argument> arguments);

/// A byte that is not UTF-8 becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);

/// The same text, with U+FFFD for each byte that is not UTF-8.
std::string ToValidUtf8(std::string_view bytes);

// The classes of Unicode, so of any script. Half of a surrogate pair is in none of them.
bool IsDigit(char32_t character);
bool IsLetter(char32_t character);
bool IsWhiteSpace(char32_t character);

}  // namespace Runtime::Text
