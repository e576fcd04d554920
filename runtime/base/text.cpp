/*
 * Fills in patterns, converts UTF-8 and sorts characters into classes. Both conversions read
 * through TakeCharacter, which shortens the view it is given and so drives their loops; it takes
 * at least one byte each time, so they end on malformed input too. FormatPattern works on single
 * bytes instead, as a brace byte never occurs inside a longer UTF-8 character.
 */
#include "runtime/base/text.h"

#include <charconv>

#include <fmt/core.h>
#include <utf8proc.h>

#include "runtime/base/errors.h"

namespace Runtime::Text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Removes the first character from `text`, which is not empty.
char32_t TakeCharacter(std::string_view& text) {
  utf8proc_int32_t character = 0;
  const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                       std::ssize(text), &character);
  // A negative length reports an error. Skipping just one byte lets reading resume at the next
  // valid character: the byte FF before "a" gives U+FFFD, then "a".
  text.remove_prefix(length > 0 ? length : 1);
  return length > 0 ? static_cast<char32_t>(character) : kReplacement;
}

// Relies on the order of utf8proc's enum, where the letter categories LU to LO, and the separators
// ZS to ZP, stand side by side.
bool HasCategory(char32_t character, utf8proc_category_t first, utf8proc_category_t last) {
  const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
  return category >= first && category <= last;
}

}  // namespace

Argument::Argument(float value) : text(fmt::format("{}", value)) {}

std::string FormatPattern(std::string_view pattern, std::initializer_list<Argument> arguments) {
  const auto fault = [pattern](std::string_view problem) {
    return FormatError(fmt::format("The pattern \"{}\" {}", pattern, problem));
  };

  std::string result;
  for (std::string_view rest = pattern; !rest.empty();) {
    // Doubled braces have to be tested before places. "{{{0}}}" with 7 is read as "{{", "{0}" and
    // "}}", and gives "{7}".
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      result += rest.front();
      rest.remove_prefix(2);
    } else if (rest.starts_with('{') || rest.starts_with('}')) {
      std::size_t index = 0;
      const char* end = rest.data() + rest.size();
      const auto [next, error] = std::from_chars(rest.data() + 1, end, index);
      // `next == end` has to be tested before `*next` is read, for a pattern that stops after the
      // number, such as "{0". An empty place and a sign fail in from_chars.
      if (rest.front() == '}' || error != std::errc() || next == end || *next != '}') {
        throw fault("has a brace that is not part of a place such as {0}");
      }
      if (index >= arguments.size()) throw fault(fmt::format("has no value for {{{}}}", index));
      // The value goes straight to the result and is not scanned again, so braces inside it stay
      // as they are.
      result += arguments.begin()[index].text;
      rest = {next + 1, end};
    } else {
      result += rest.front();
      rest.remove_prefix(1);
    }
  }
  return result;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    if (character < 0x10000) {
      units += static_cast<char16_t>(character);
    } else {
      // The upper ten bits go into the first unit and the lower ten into the second: U+1F600
      // becomes D83D DE00. The second needs no subtraction, since 0x10000 leaves the low ten bits
      // alone.
      units += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
    }
  }
  return units;
}

std::string ToValidUtf8(std::string_view bytes) {
  std::string text;
  while (!bytes.empty()) {
    utf8proc_uint8_t encoded[4];
    const auto character = static_cast<utf8proc_int32_t>(TakeCharacter(bytes));
    text.append(encoded, encoded + utf8proc_encode_char(character, encoded));
  }
  return text;
}

bool IsDigit(char32_t character) {
  return HasCategory(character, UTF8PROC_CATEGORY_ND, UTF8PROC_CATEGORY_ND);
}

bool IsLetter(char32_t character) {
  return HasCategory(character, UTF8PROC_CATEGORY_LU, UTF8PROC_CATEGORY_LO);
}

bool IsWhiteSpace(char32_t character) {
  constexpr char32_t kNextLine = 0x85;
  // Tab to carriage return and the next-line character are control characters in Unicode, so the
  // separator categories would miss them.
  return (character >= '\t' && character <= '\r') || character == kNextLine ||
         HasCategory(character, UTF8PROC_CATEGORY_ZS, UTF8PROC_CATEGORY_ZP);
}

}  // namespace Runtime::Text
