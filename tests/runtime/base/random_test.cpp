/*
 * Checks the random draws themselves, the limits of their ranges, and that new generators leave
 * the run's own sequence alone.
 */
#include "runtime/base/random.h"

#include <climits>
#include <set>

#include <gtest/gtest.h>

#include "runtime/base/run.h"

namespace Runtime {
namespace {

TEST(RandomTest, DrawsAreThoseOfThePublishedGenerator) {
  RandomGenerator generator(0);
  // Exact values: another algorithm would change what a given seed yields.
  EXPECT_EQ(generator.NextBits(), 0xE220A8397B1DCDAF);
  EXPECT_EQ(generator.NextBits(), 0x6E789E6AA1B965F4);
}

TEST(RandomTest, DrawsFillTheirRangeAndStayInIt) {
  RandomGenerator generator(7);
  std::set<int> whole;
  std::set<float> real;
  for (int draw = 0; draw < 1000; ++draw) {
    // The upper end is left out, so 2 must not turn up.
    whole.insert(generator.Range(-1, 2));
    real.insert(generator.Range(2.0f, 3.0f));
  }
  EXPECT_EQ(whole, (std::set{-1, 0, 1}));
  EXPECT_NEAR(*real.begin(), 2.01f, 0.01f);
  EXPECT_NEAR(*real.rbegin(), 2.99f, 0.01f);
  EXPECT_EQ(generator.Range(5, 5), 5);
  // This span is wider than an int, so computing it as one would overflow.
  EXPECT_LT(generator.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomTest, NewGeneratorsDifferAndLeaveTheRunsDrawsAsTheyWere) {
  const Runtime::Run run;
  // A copy, which then draws in step with the run's generator. Had NewGenerator used up a draw,
  // the two would differ.
  RandomGenerator untouched = Run::Get<RandomGenerator>();
  const std::uint64_t first = Random::NewGenerator().NextBits();
  EXPECT_NE(Random::NewGenerator().NextBits(), first);
  for (int draw = 0; draw < 3; ++draw) {
    EXPECT_EQ(Random::Range(0, INT_MAX), untouched.Range(0, INT_MAX));
  }
}

}  // namespace
}  // namespace Runtime
