/*
 * Fixes the conventions for rotations, bounds, float truncation and hex colors with small cases
 * that can be worked out by hand. Rotations are mostly judged by where they send a known
 * direction, since different angles and quaternions can stand for the same turn.
 */
#include "runtime/base/math.h"

#include <cmath>
#include <limits>

#include "runtime/base/color.h"
#include "tests/support/vector_matchers.h"

namespace Runtime {
namespace {

using Testing::IsAt;

TEST(MathTest, EulerAnglesAreLeftHandedAndApplyZThenXThenY) {
  EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsAt(1, 0, 0));
  EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsAt(0, -1, 0));
  EXPECT_THAT(FromEuler({0, 0, 90}) * kRight, IsAt(0, 1, 0));
  // Tells the order apart: Z takes right to up, X takes up to forward, and Y takes forward back to
  // right.
  EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsAt(1, 0, 0));
}

TEST(MathTest, EulerAnglesReadBackAsTheSameRotation) {
  // Angles come back from 0 up to 360, so -10 reads as 350.
  EXPECT_THAT(ToEuler(FromEuler({-10, 200, 30})), IsAt(350, 200, 30));
  for (const Vector3& angles : {Vector3(90, 40, 10), {-90, 40, 10}, {120, 0, 0}, {0, 180, 0}}) {
    const Quaternion rotation = FromEuler(angles);
    // At a pitch of 90 degrees several angle triples give one rotation, so the quaternions are
    // compared instead. A quaternion and its negative are the same turn, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(rotation, FromEuler(ToEuler(rotation)))), 1, 1e-6);
  }
}

TEST(MathTest, LookingAlongCopesWithStraightUpAndNoDirection) {
  EXPECT_THAT(LookingAlong({3, 0, 4}) * kForward, IsAt(0.6, 0, 0.8));
  EXPECT_THAT(LookingAlong({3, 0, 4}) * kUp, IsAt(0, 1, 0));
  EXPECT_THAT(LookingAlong(kUp) * kForward, IsAt(0, 1, 0));
  // Here the direction is parallel to the given up vector, so their cross product is zero and
  // gives no sideways axis.
  EXPECT_THAT(LookingAlong(kRight, kRight) * kForward, IsAt(1, 0, 0));
  EXPECT_EQ(LookingAlong({}), Quaternion());
}

TEST(MathTest, TurnedBoundsHoldTheTurnedBox) {
  // The turn sends (x, y, z) to (z, y, -x), so the corner (1, 2, 3) lands on (3, 2, -1) and
  // minimum and maximum must be sorted out anew.
  const Bounds turned = Bounds{{0, 0, 0}, {1, 2, 3}}.Transformed(Matrix(FromEuler({0, 90, 0})));
  EXPECT_THAT(turned.min, IsAt(0, 0, -1));
  EXPECT_THAT(turned.max, IsAt(3, 2, 0));
}

TEST(MathTest, TruncatingToAnIntCutsTowardZeroAndClampsWhatNoIntHolds) {
  using Limits = std::numeric_limits<int>;
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // Floats near 2^31 are 128 apart below it and 256 above: 2147483520 is the last one an int can
  // hold, and 2147483648 is already one too many. A plain cast of such values would be undefined.
  for (const auto& [value, expected] : {std::pair{2.9f, 2},
                                        {-2.9f, -2},
                                        {-0.5f, 0},
                                        {2147483520.0f, 2147483520},
                                        {-2147483648.0f, Limits::min()},
                                        {2147483648.0f, Limits::max()},
                                        {-2147483904.0f, Limits::min()},
                                        {3e9f, Limits::max()},
                                        {kInfinity, Limits::max()},
                                        {-kInfinity, Limits::min()},
                                        {std::nanf(""), 0}}) {
    EXPECT_EQ(TruncateToInt(value), expected) << value;
  }
}

TEST(ColorTest, HexHasSixOrEightDigits) {
  // Hex 33 is 51, and 51 / 255 is 0.2. Without a fourth pair alpha is 1.
  EXPECT_EQ(Color::FromHex("#FF0033"), (Color{1, 0, 0.2f, 1}));
  EXPECT_EQ(Color::FromHex("#00ff0033"), (Color{0, 1, 0, 0.2f}));
  for (auto text : {"", "FF00333", "#F03", "#GG0033", "#-F0033"}) {
    EXPECT_FALSE(Color::FromHex(text)) << text;
  }
}

}  // namespace
}  // namespace Runtime
