/*
 * Draws random points and names many times and checks the range that the results cover. Where
 * chance would blur the answer, the bounds leave a single possible number, or a copy of the run's
 * generator shows whether a draw took place.
 */
#include <climits>
#include <set>

#include "framework/core/utilities/kez_random_user_name_generator.h"
#include "framework/core/utilities/kez_vector3_util.h"
#include "runtime/base/errors.h"
#include "runtime/base/random.h"
#include "tests/support/application_test.h"
#include "tests/support/vector_matchers.h"

namespace Kezmo {
namespace {

using namespace Runtime;
using namespace ::testing;
using RandomValuesTest = Testing::ApplicationTest;

TEST_F(RandomValuesTest, PointsCoverThePaddedLineAndNeverLeaveIt) {
  std::set<float> xs;
  for (int draw = 0; draw < 1000; ++draw) {
    const Vector3 point = Utils::KezVector3Util::GetRandomVector3Between({}, {1, 2, 3}, 0.1f, 0.3f);
    // The line runs from 0 to (1, 2, 3), so y must be twice and z three times x.
    ASSERT_THAT(point, Testing::IsAt(point.x, 2 * point.x, 3 * point.x));
    xs.insert(point.x);
  }
  // The paddings cut 0.1 off the start and 0.3 off the end, so x lies between 0.1 and 0.7. A
  // thousand draws come within 0.01 of both ends almost surely.
  EXPECT_NEAR(*xs.begin(), 0.105f, 0.005f);
  EXPECT_NEAR(*xs.rbegin(), 0.695f, 0.005f);
}

TEST_F(RandomValuesTest, NamesAreThePrefixAndANumberBelowTheUpperBound) {
  std::set<std::string> names;
  for (int bound = 1; bound <= 3; ++bound) {
    for (int draw = 0; draw < 10; ++draw) {
      // The upper bound is excluded, so bounds of 2 and 3 can only give User2.
      names.insert(KezRandomUserNameGenerator().Execute(bound - 1, bound));
    }
  }
  EXPECT_THAT(names, ElementsAre("User0", "User1", "User2"));
  EXPECT_THAT(KezRandomPlayerNameGenerator().Execute(), MatchesRegex("Player[0-9]{1,3}"));
  // Equal bounds are allowed and give that number.
  EXPECT_EQ(KezRandomUserNameGenerator("Rival").Execute(5, 5), "Rival5");
  EXPECT_THROW(KezRandomUserNameGenerator().Execute(6, 5), ArgumentOutOfRangeError);
}

TEST_F(RandomValuesTest, EveryNameOfABoundIsTheSameAndDrawsNothingFromTheRun) {
  // A copy, not a reference: it stays in step with the run's generator only if the names below
  // draw nothing from it.
  RandomGenerator untouched = Run::Get<RandomGenerator>();
  std::set<std::string> names;
  for (int draw = 0; draw < 10; ++draw) names.insert(KezRandomUserNameGenerator().Execute());
  EXPECT_EQ(names.size(), 1u);
  EXPECT_EQ(Random::Range(0, INT_MAX), untouched.Range(0, INT_MAX));
}

}  // namespace
}  // namespace Kezmo
