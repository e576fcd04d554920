/*
 * Checks which match a pattern finds and what a broken expression throws.
 */
#include "runtime/base/pattern.h"

#include <string>

#include <gtest/gtest.h>

#include "runtime/base/errors.h"

namespace Runtime {
namespace {

TEST(PatternTest, FindsTheLeftmostMatchInAnyText) {
  const Pattern version(R"(\d+\.\d+)");
  EXPECT_EQ(version.FirstMatch("\xFF from 1.25 to 3.0"), "1.25");
  EXPECT_EQ(version.FirstMatch(""), std::nullopt);
  // Digits without a dot: the long text must end in "no match", not in exhausted matching.
  EXPECT_FALSE(version.IsFoundIn(std::string(200'000, '7')));
}

TEST(PatternTest, RefusesABrokenExpression) { EXPECT_THROW(Pattern("(\\d"), FormatError); }

}  // namespace
}  // namespace Runtime
