/*
 * Holds a color as four floats, with arithmetic that works channel by channel, alpha included.
 * Nothing here clamps, so results can leave the range from 0 to 1: kWhite + kWhite has 2 in each
 * channel.
 */
#pragma once

#include <optional>
#include <string_view>

#include "runtime/base/math.h"

namespace Runtime {

/// Channels from 0 to 1 as a screen shows them (sRGB); alpha is not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// Reads "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> FromHex(std::string_view text);
  static constexpr Color FromVector(Vector4 v) { return {v.x, v.y, v.z, v.w}; }

  constexpr Vector4 ToVector() const { return {r, g, b, a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
// Alpha is multiplied too: two colors with an alpha of 0.5 give one of 0.25.
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
constexpr Color operator/(Color x, float k) { return {x.r / k, x.g / k, x.b / k, x.a / k}; }

namespace Colors {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// Black as well as transparent, so halfway between it and kWhite each channel is 0.5: gray, not
// just a fainter white.
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
}  // namespace Colors

}  // namespace Runtime
