/*
 * Encrypts and decrypts strings with DES in CBC mode, carrying the result as Base64 text. Each
 * call builds a fresh cipher from the application's settings, so no state passes between calls.
 * Encryption pads, encrypts in place and encodes; decryption undoes these steps in reverse and
 * checks block count and padding on the way.
 */
#include "framework/core/security/kez_encrypt_util.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include <nettle/cbc.h>
#include <nettle/des.h>

#include "framework/core/security/base64.h"
#include "runtime/base/text.h"
#include "runtime/world/application.h"

namespace Kezmo::Security::Cryptography::Utils::KezEncryptUtil {

using namespace Runtime;

namespace {

// The macro supplies the struct's body: the key schedule `ctx` and the block `iv`. A CBC call
// overwrites `iv` with the last encrypted block, so a Cipher serves one message only.
struct Cipher CBC_CTX(des_ctx, DES_BLOCK_SIZE);

std::uint8_t* Bytes(std::string& text) { return reinterpret_cast<std::uint8_t*>(text.data()); }

Cipher CipherFromSettings() {
  const ApplicationSettings& settings = Application::Current().Settings();
  std::string key = settings.Value("cipherKey");
  if (key.size() != DES_KEY_SIZE ||
      !std::ranges::all_of(key, [](unsigned char each) { return each < 128; })) {
    throw InvalidOperationError("settings.json needs a \"cipherKey\" of 8 ASCII characters");
  }
  const std::string vector = settings.Value("cipherVector");
  // This check also keeps the loop below in range and gives std::stoi nothing but digits that it
  // can parse.
  if (vector.size() != 2 * std::size_t{DES_BLOCK_SIZE} ||
      !std::ranges::all_of(vector, [](unsigned char each) { return std::isxdigit(each); })) {
    throw InvalidOperationError("settings.json needs a \"cipherVector\" of 16 hexadecimal digits");
  }

  Cipher cipher{};
  des_set_key(&cipher.ctx, Bytes(key));
  for (std::size_t index = 0; index < DES_BLOCK_SIZE; ++index) {
    // Two digits make one byte: "1f" becomes 31.
    cipher.iv[index] = std::stoi(vector.substr(2 * index, 2), nullptr, 16);
  }
  return cipher;
}

}  // namespace

std::string EncryptString(std::string_view value) {
  Cipher cipher = CipherFromSettings();
  std::string blocks(value);
  // Never 0: 5 bytes get 3 bytes of value 3, and 8 bytes get 8 more of value 8. DecryptString can
  // therefore always read a count from the last byte.
  const std::size_t padding = DES_BLOCK_SIZE - blocks.size() % DES_BLOCK_SIZE;
  blocks.append(padding, static_cast<char>(padding));
  CBC_ENCRYPT(&cipher, des_encrypt, blocks.size(), Bytes(blocks), Bytes(blocks));
  return Base64::Encode(blocks);
}

std::string DecryptString(std::string_view value) {
  Cipher cipher = CipherFromSettings();
  std::string blocks = Base64::Decode(value);
  // The empty case has to go here, because back() below needs a last byte.
  if (blocks.empty() || blocks.size() % DES_BLOCK_SIZE != 0) {
    throw CryptographicError("The encrypted text is not a whole number of blocks");
  }
  CBC_DECRYPT(&cipher, des_decrypt, blocks.size(), Bytes(blocks), Bytes(blocks));

  const std::size_t padding = static_cast<unsigned char>(blocks.back());
  // The upper bound comes first, so the count can't exceed the text, which holds at least one
  // block.
  if (padding < 1 || padding > DES_BLOCK_SIZE ||
      !blocks.ends_with(std::string(padding, blocks.back()))) {
    throw CryptographicError("The padding is wrong: so is the key, the vector or the text");
  }
  blocks.resize(blocks.size() - padding);
  // A wrong key can pass the padding check by chance, for example when the last byte comes out as
  // 1.
  return Text::ToValidUtf8(blocks);
}

}  // namespace Kezmo::Security::Cryptography::Utils::KezEncryptUtil
