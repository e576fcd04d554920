#pragma once

#include <string>
#include <string_view>

#include "runtime/base/errors.h"

namespace Kezmo::Security::Cryptography {

/// The text was damaged, or encrypted under another key or vector.
class CryptographicError : public Runtime::Error {
 public:
  using Error::Error;
};

/// DES in CBC mode with PKCS #7 padding, as Base64. It is here for compatibility, not for secrecy:
/// DES is broken, and equal texts encrypt alike.
///
/// The `values` of the application's settings have to hold "cipherKey", 8 ASCII characters, and
/// "cipherVector", 16 hexadecimal digits. Without them a call throws InvalidOperationError.
namespace Utils::KezEncryptUtil {

std::string EncryptString(std::string_view value);
/// Throws FormatError for what is not Base64, and CryptographicError for wrong padding.
std::string DecryptString(std::string_view value);

}  // namespace Utils::KezEncryptUtil
}  // namespace Kezmo::Security::Cryptography
