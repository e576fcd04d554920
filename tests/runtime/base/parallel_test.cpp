/*
 * Checks that a parallel loop has given each index exactly one turn, in its own element, before
 * returning.
 */
#include "runtime/base/parallel.h"

#include <vector>

#include <gtest/gtest.h>

namespace Runtime {
namespace {

TEST(ParallelTest, EveryNumberHasHadItsOneTurnOnReturn) {
  for (const int count : {0, 1, 1000}) {
    std::vector<int> turns(count);
    ForEachInParallel(count, [&](int index) { ++turns.at(index); });
    EXPECT_EQ(turns, std::vector(count, 1));
  }
}

}  // namespace
}  // namespace Runtime
