/*
 * Parses dotted version numbers into a fixed array and writes them back, with unused places at the
 * end marked as missing.
 */
#include "runtime/base/version.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "runtime/base/errors.h"

namespace Runtime {

Version Version::Parse(std::string_view text) {
  const auto refusal = [text] {
    return FormatError(fmt::format("\"{:.60}\" is no version", text));
  };
  const auto count = static_cast<std::size_t>(std::ranges::count(text, '.')) + 1;
  const bool isPlain = text.find_first_not_of("0123456789.") == std::string_view::npos;

  Version version;
  // With only digits and dots left, each number ends at a dot or at the end of the text. "1..2"
  // and "1.2." pass this test, but fail below, where from_chars finds no digit. A number too big
  // for an int fails there too.
  if (!isPlain || count < 2 || count > version.parts.size()) throw refusal();
  const char* next = text.data();
  for (std::size_t index = 0; index < count; ++index) {
    if (index > 0) ++next;  // The dot.
    const auto [end, fault] = std::from_chars(next, text.end(), version.parts[index]);
    if (fault != std::errc()) throw refusal();
    next = end;
  }
  return version;
}

std::string Version::ToText() const {
  // Parts are filled from the front, so the first missing one ends the text: 1, 2, missing,
  // missing gives "1.2".
  return fmt::to_string(fmt::join(parts.begin(), std::ranges::find(parts, kMissing), "."));
}

}  // namespace Runtime
