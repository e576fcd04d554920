/*
 * Converts between raw bytes and Base64 text through nettle, which writes into buffers that are
 * sized here beforehand.
 */
#include "framework/core/security/base64.h"

#include <cstdint>

#include <nettle/base64.h>

#include "runtime/base/errors.h"

namespace Kezmo::Base64 {

std::string Encode(std::string_view bytes) {
  std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
  base64_encode_raw(text.data(), bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
  return text;
}

std::string Decode(std::string_view text) {
  // An upper bound: the 4 characters "TQ==" reserve 3 bytes but decode to 1, so the resize below
  // cuts the rest.
  std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
  std::size_t length = 0;
  base64_decode_ctx decoder;
  base64_decode_init(&decoder);
  // The final call also rejects text that stops inside a group of four.
  if (!base64_decode_update(&decoder, &length, reinterpret_cast<std::uint8_t*>(bytes.data()),
                            text.size(), text.data()) ||
      !base64_decode_final(&decoder)) {
    throw Runtime::FormatError("The text is not Base64");
  }
  bytes.resize(length);
  return bytes;
}

}  // namespace Kezmo::Base64
