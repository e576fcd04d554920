/*
 * Wraps one text in a small binary stream and unwraps it again. Serialize writes a fixed header, a
 * string record with its length and text, and an end mark. Deserialize consumes the same parts
 * from the front through Take, which shortens the view as it goes, so the order of the calls is
 * the format. Malformed input throws FormatError.
 */
#include "framework/core/configuration/files/binary_string_serializer.h"

#include <cstdint>

#include "runtime/base/errors.h"

namespace Kezmo::Data::Configuration::CustomAsset::IO {
namespace {

using namespace std::string_view_literals;

// Each record starts with its type. Numbers are 32 bits, the low byte first.
constexpr auto kHeaderType = "\x00"sv;
// The sv suffix keeps the zero bytes; as a plain C string this would stop at the first one.
constexpr auto kRootId = "\x01\x00\x00\x00"sv;
constexpr auto kHeaderId = "\xFF\xFF\xFF\xFF"sv;
constexpr auto kVersion = "\x01\x00\x00\x00\x00\x00\x00\x00"sv;
constexpr auto kStringType = "\x06"sv;
constexpr auto kEndType = "\x0B"sv;
constexpr int kLastRecordType = 22;

void Require(bool holds, const char* problem) {
  if (!holds) throw Runtime::FormatError(std::string("The binary stream ") + problem);
}

std::string_view Take(std::string_view& stream, std::uint64_t count) {
  // Must come before remove_prefix, which is undefined for a count beyond the view's size.
  Require(count <= stream.size(), "ends too early");
  const std::string_view taken = stream.substr(0, count);
  stream.remove_prefix(count);
  return taken;
}

// A length is up to five groups of seven bits, the lowest first; the eighth bit says that more
// follow.

void AppendLength(std::string& stream, std::size_t length) {
  // The cast keeps the low eight bits. A length of 300 gives 0xAC and then 0x02; TakeLength reads
  // them back as 44 + (2 << 7) = 300.
  for (; length >= 0x80; length >>= 7) stream += static_cast<char>(length | 0x80);
  stream += static_cast<char>(length);
}

std::uint64_t TakeLength(std::string_view& stream) {
  std::uint64_t length = 0;
  for (int shift = 0;; shift += 7) {
    // Shifts run 0, 7, 14, 21, 28, so a sixth group is refused. Five groups can hold 35 bits,
    // hence the 64-bit sum.
    Require(shift <= 28, "has a length that never ends");
    const std::uint8_t group = Take(stream, 1)[0];
    length |= std::uint64_t{group & 0x7Fu} << shift;
    if (group < 0x80) return length;
  }
}

}  // namespace

std::string BinaryStringSerializer::Serialize(std::string_view text) const {
  std::string stream;
  for (const auto part : {kHeaderType, kRootId, kHeaderId, kVersion, kStringType, kRootId}) {
    stream += part;
  }
  AppendLength(stream, text.size());
  return stream.append(text).append(kEndType);
}

std::optional<std::string> BinaryStringSerializer::Deserialize(std::string_view stream) const {
  Require(Take(stream, 1) == kHeaderType, "has no header");
  Take(stream, kRootId.size() + kHeaderId.size());
  Require(Take(stream, kVersion.size()) == kVersion, "is of an unknown version");

  const std::string_view type = Take(stream, 1);
  // The cast keeps bytes from 0x80 up from turning negative where char is signed, which would let
  // them pass. A known type other than a string is no error and gives nullopt.
  Require(static_cast<std::uint8_t>(type[0]) <= kLastRecordType, "has an unknown record");
  if (type != kStringType) return std::nullopt;

  Take(stream, kRootId.size());
  // Take holds the stream by reference, so it cuts the text only after TakeLength has removed the
  // length bytes.
  const std::string_view text = Take(stream, TakeLength(stream));
  Require(Take(stream, 1) == kEndType, "goes on after its text");
  return std::string(text);
}

}  // namespace Kezmo::Data::Configuration::CustomAsset::IO
