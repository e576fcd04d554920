/*
 * Parses version texts and checks their order, their way back to text and what is refused.
 */
#include "runtime/base/version.h"

#include <gtest/gtest.h>

#include "runtime/base/errors.h"

namespace Runtime {
namespace {

TEST(VersionTest, ComparesByNumberWithAMissingPartLowest) {
  // A default version starts the chain and must be lower than 0.9.
  Version before;
  // Ascending: 1.10 follows 1.2.9 because 10 is above 2 as a number.
  for (const char* text : {"0.9", "1.2", "1.2.0", "1.2.0.0", "1.2.9", "1.10", "2147483647.0"}) {
    const Version version = Version::Parse(text);
    EXPECT_LT(before, version) << text;
    EXPECT_EQ(version.ToText(), text);
    before = version;
  }
  EXPECT_EQ(Version::Parse("01.02"), Version::Parse("1.2"));
}

TEST(VersionTest, RefusesAnyOtherText) {
  // The last part is one more than an int holds.
  for (const char* text :
       {"", "1", "1.", ".1", "1..2", "1.2.3.4.5", "1.-2", "1.2b", " 1.2", "1.2147483648"}) {
    EXPECT_THROW(Version::Parse(text), FormatError) << text;
  }
}

}  // namespace
}  // namespace Runtime
