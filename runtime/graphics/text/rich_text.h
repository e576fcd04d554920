#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "runtime/base/color.h"

namespace Runtime {

/// A character and what the tags around it have made of it.
struct StyledCharacter {
  char32_t code = 0;
  float size = 0;
  float rise = 0;  ///< Above the baseline.
  std::optional<Color> color;
  std::optional<float> position;  ///< Where the pen jumps to first, from the start of the line.
  bool isBold = false;
  bool isItalic = false;
  bool isUnderlined = false;
};

std::vector<StyledCharacter> ReadPlainText(std::string_view text, float size);

/// Follows the tags b, i, u, sub, sup, color, size and pos; anything else stays text. A size is
/// "12", "+2", "-2" or "150%" of `size`; a position is "40" or "25%" of `width`.
std::vector<StyledCharacter> ReadRichText(std::string_view text, float size, float width);

}  // namespace Runtime
