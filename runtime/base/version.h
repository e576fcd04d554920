#pragma once

#include <array>
#include <compare>
#include <string>
#include <string_view>

namespace Runtime {

/// Major, minor and optionally build and revision. A missing part is lower than any that is
/// present, so 1.2 comes before 1.2.0.
class Version {
 public:
  /// Throws FormatError unless `text` is two to four dot-separated numbers of up to 31 bits.
  static Version Parse(std::string_view text);

  /// The parts that are present, joined by dots.
  std::string ToText() const;

  auto operator<=>(const Version&) const = default;

 private:
  static constexpr int kMissing = -1;

  std::array<int, 4> parts{0, 0, kMissing, kMissing};
};

}  // namespace Runtime
