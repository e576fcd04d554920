/*
 * Checks text encryption against known results, then checks which error each kind of bad input or
 * bad setting causes. The key and the vector come from the application's settings, so a test that
 * needs other values writes them and launches again before it encrypts.
 */
#include "framework/core/security/kez_encrypt_util.h"

#include "tests/support/application_test.h"

namespace Kezmo::Security::Cryptography::Utils::KezEncryptUtil {
namespace {

using namespace Runtime;
using namespace ::testing;

class KezEncryptUtilTest : public Testing::ApplicationTest {
 protected:
  // The key is eight plain characters and the vector sixteen hex digits. The digits are in mixed
  // case here but in lower case in the command below, so matching results show that case does not
  // matter.
  void SetUp() override { LaunchWith("test-key", "0123456789abCDEF"); }

  void LaunchWith(const char* key, const char* vector) {
    settings.values["cipherKey"] = key;
    settings.values["cipherVector"] = vector;
    Launch();
  }
};

// Made with: openssl enc -des-cbc -provider legacy -provider default -a -A
//              -K 746573742d6b6579 -iv 0123456789abcdef
TEST_F(KezEncryptUtilTest, AgreesWithAnotherImplementationBothWays) {
  // The lengths probe the padding to blocks of 8 bytes: 7 characters fit one block with one byte
  // of padding, while 8 characters need a second block that is all padding.
  for (auto [plain, encrypted] : {std::pair{"", "H0DuKZ6PQpM="},
                                  {"1234567", "qW+a3Zz/Vu8="},
                                  {"12345678", "/m+DYH0i2Cb83NBmvuu/tg=="},
                                  {"Grüße vom 拳 🥊!", "+NgPthALw+8F+ctwXdVO3lmbRSmzbT0u"}}) {
    EXPECT_EQ(EncryptString(plain), encrypted);
    EXPECT_EQ(DecryptString(encrypted), plain);
  }
}

TEST_F(KezEncryptUtilTest, DamagedTextIsRefused) {
  // These fail before decryption: characters outside the alphabet, lengths of 1 and 11 that are no
  // multiple of four, and padding in the middle.
  for (auto text : {"not Base64!", "A", "AAAAAAAAAAA", "AA==AAAA"}) {
    EXPECT_THROW(DecryptString(text), FormatError) << text;
  }
  // The last three decrypt to blocks that end in 0, in 9, and in 1 2.
  for (auto text : {"", "AAAA", "7qId27N5VB0=", "BCVsZVJGT2A=", "86PekNrD2Mc="}) {
    // "AAAA" is valid Base64 but gives 3 bytes, less than a block. Padding must be 1 to 8 bytes
    // that each hold their count, so 0 and 9 are out of range, and a final 2 needs another 2
    // before it.
    EXPECT_THROW(DecryptString(text), CryptographicError) << text;
  }
}

TEST_F(KezEncryptUtilTest, MissingOrMalformedSettingIsNamed) {
  // The é takes two bytes in UTF-8, so that key is 8 bytes long and a check of its length alone
  // would accept it. The last vector has the right length but ends in a letter that is no hex
  // digit.
  for (auto [key, vector, setting] : {std::tuple{"", "", "cipherKey"},
                                      {"test-ké", "0123456789abcdef", "cipherKey"},
                                      {"test-key", "", "cipherVector"},
                                      {"test-key", "0123456789abcdeg", "cipherVector"}}) {
    LaunchWith(key, vector);
    EXPECT_THAT([] { EncryptString("a"); },
                ThrowsMessage<InvalidOperationError>(HasSubstr(setting)));
  }
}

}  // namespace
}  // namespace Kezmo::Security::Cryptography::Utils::KezEncryptUtil
