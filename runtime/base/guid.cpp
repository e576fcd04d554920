/*
 * Makes random identifiers and writes them as text.
 */
#include "runtime/base/guid.h"

#include <random>

#include <fmt/core.h>

namespace Runtime {

Guid Guid::New() {
  std::random_device entropy;
  Guid guid;
  for (std::uint8_t& byte : guid.bytes) byte = entropy();
  // The upper four bits become 0100, so the thirteenth digit is a 4.
  guid.bytes[6] = (guid.bytes[6] & 0x0F) | 0x40;  // The version.
  guid.bytes[8] = (guid.bytes[8] & 0x3F) | 0x80;  // The variant.
  return guid;
}

std::string Guid::ToText() const {
  std::string text;
  for (const std::uint8_t byte : bytes) text += fmt::format("{:02x}", byte);
  // Places count the dashes already put in: 13 is 12 digits and a dash.
  for (const int place : {8, 13, 18, 23}) text.insert(place, 1, '-');
  return text;
}

}  // namespace Runtime
