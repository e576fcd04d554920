/*
 * Turns hexadecimal text into a color, or into nullopt when the text doesn't fit.
 */
#include "runtime/base/color.h"

#include <charconv>
#include <cstdint>

namespace Runtime {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;

  const char* end = text.data() + text.size();
  std::uint32_t bits = 0;
  // Stopping early means that some character is no hexadecimal digit.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Six digits get an opaque alpha: "#FF8000" becomes 0xFF8000FF.
  if (text.size() == 7) bits = bits << 8 | 0xFF;

  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace Runtime
