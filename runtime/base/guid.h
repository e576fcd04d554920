#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>

namespace Runtime {

/// A globally unique identifier; all zeros until it is given a value.
struct Guid {
  /// A random one (version 4). It draws nothing from the run's generator.
  static Guid New();

  /// Lower-case hexadecimal digits in groups of 8-4-4-4-12.
  std::string ToText() const;

  auto operator<=>(const Guid&) const = default;

  std::array<std::uint8_t, 16> bytes{};
};

}  // namespace Runtime
