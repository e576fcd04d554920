#pragma once

#include <cstdint>
#include <string_view>

namespace Runtime {

/// FNV-1a. Saved files carry results in their names, so it must never change.
constexpr std::uint32_t StableHash(std::string_view text) {
  std::uint32_t hash = 2166136261;
  for (const unsigned char byte : text) hash = (hash ^ byte) * 16777619;
  return hash;
}

}  // namespace Runtime
