/*
 * Turns the movement of the first finger into two steering axes. Their size is the length of the
 * movement times the time since the finger last changed times a sensitivity, and each takes the
 * sign of its own direction. The axis readers limit the result to between -1 and 1, while the
 * conversion beneath them does not.
 */
#include "framework/core/utilities/kez_input_util.h"

#include "runtime/input/input_queue.h"
#include "runtime/world/time.h"
#include "tests/support/application_test.h"

namespace Kezmo::Utils::KezInputUtil {
namespace {

using namespace Runtime;
using KezInputUtilTest = Testing::ApplicationTest;

TEST_F(KezInputUtilTest, FirstFingersWholeMovementSteersWithTheSignOfEachAxis) {
  EXPECT_EQ(GetCrossPlatformHorizontalAxis(), 0);
  Vector2 position(200, 200);
  InputQueue::Press(0, position);
  InputQueue::Press(1, position);
  // So that each drag below comes a frame after the finger's last change.
  Step();

  // Drags of (3, 4) and (0, -5) both have length 5 and give 0.3, whereas the long drag is cut to 1
  // on both axes, even on the one that moved by 1.
  for (auto [drag, axes] : {std::pair<Vector2, Vector2>{{3, 4}, {0.3f, 0.3f}},
                            {{-3, 4}, {-0.3f, 0.3f}},
                            {{0, -5}, {0, -0.3f}},
                            {{90, -1}, {1, -1}},
                            {{0, 0}, {0, 0}}}) {
    InputQueue::Move(0, position += drag);
    // The second finger moves in each round too and must not affect the result.
    InputQueue::Move(1, {400, 400 + Time::FrameCount()});
    Step();
    EXPECT_FLOAT_EQ(GetCrossPlatformHorizontalAxis(), axes.x);
    EXPECT_FLOAT_EQ(GetCrossPlatformVerticalAxis(), axes.y);
  }
}

TEST_F(KezInputUtilTest, AFingerThatRestedSteersByTheTimeSinceItsLastChange) {
  InputQueue::Press(0, {200, 200});
  Step(7);
  InputQueue::Move(0, {203, 204});
  Step();
  // The press is seen in the first of the seven frames and the move in the eighth, so seven frames
  // lie between them.
  EXPECT_FLOAT_EQ(GetCrossPlatformHorizontalAxis(0.5f), 5 * 7 * kFrame * 0.5f);
  EXPECT_EQ(GetCrossPlatformHorizontalAxis(), 1);

  Step(3, 0.05f);
  InputQueue::Move(0, {200, 204});
  Step(1, 0.01f);
  // The finger moved by 3 to the left after 3 * 0.05 + 0.01 = 0.16 seconds, which gives -0.48.
  EXPECT_FLOAT_EQ(GetCrossPlatformHorizontalAxis(1), -3 * (3 * 0.05f + 0.01f));
}

TEST_F(KezInputUtilTest, ConversionIsNotClamped) {
  const Touch touch{.delta = {0, -50}, .deltaTime = 0.5f};
  // Here an x of 0 counts as positive: 50 * 0.5 * 3 = 75, with 3 as the default sensitivity.
  EXPECT_EQ(ConvertTouchToAxisX(touch), 75);
  EXPECT_EQ(ConvertTouchToAxisY(touch, 2), -50);
}

}  // namespace
}  // namespace Kezmo::Utils::KezInputUtil
