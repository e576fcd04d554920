/*
 * Puts raw events into InputQueue and checks what Input, Fingers and Haptics make of them. Queued
 * events take effect in the next Step, so each test queues, steps and then reads. Presses too
 * short for a frame are stretched or spread over later frames so that no reader misses them.
 */
#include "runtime/input/input.h"

#include "runtime/input/fingers.h"
#include "runtime/input/haptics.h"
#include "runtime/input/input_queue.h"
#include "runtime/reflect/enums.h"
#include "runtime/world/screen.h"
#include "tests/support/application_test.h"

namespace Runtime {
namespace {

using testing::ElementsAre;
using InputTest = Testing::ApplicationTest;

TEST_F(InputTest, ATouchGoesThroughItsPhasesAndSumsItsMovesOfOneFrame) {
  // `sinceChange` is the time since the touch last changed. It grows over resting frames, 1, 2 and
  // then 3 frames long, because a move to the same place is no change.
  const auto expectNext = [&](TouchPhase phase, Vector2 delta, float sinceChange) {
    Step();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, phase);
    EXPECT_EQ(Input::Touches()[0].delta, delta);
    EXPECT_EQ(Input::Touches()[0].deltaTime, sinceChange);
    EXPECT_EQ(Input::WasPointerPressed(), phase == TouchPhase::Pressed);
    EXPECT_EQ(Input::IsPointerHeld(), phase != TouchPhase::Lifted);
  };
  InputQueue::Press(0, {100, 100});
  EXPECT_FALSE(Input::IsPointerHeld());
  expectNext(TouchPhase::Pressed, {0, 0}, 0);
  InputQueue::Move(0, {101, 100});
  InputQueue::Move(0, {103, 104});
  // Both moves of the frame add up: (1, 0) + (2, 4) = (3, 4).
  expectNext(TouchPhase::Dragged, {3, 4}, kFrame);
  expectNext(TouchPhase::Resting, {0, 0}, kFrame);
  InputQueue::Move(0, {103, 104});
  expectNext(TouchPhase::Resting, {0, 0}, 2 * kFrame);
  InputQueue::Release(0, {110, 104});
  // A release brings its own position, so the last stretch from 103 to 110 still counts as
  // movement.
  expectNext(TouchPhase::Lifted, {7, 0}, 3 * kFrame);
  Step();
  EXPECT_TRUE(Input::Touches().empty());
  EXPECT_EQ(Input::PointerPosition(), Vector2(110, 104));
}

TEST_F(InputTest, TapsWithinOneFrameAreEachHeldForAFrameWhereTheMouseIs) {
  for (const float x : {10.0f, 20.0f}) {
    InputQueue::Move(0, {x, 0});
    InputQueue::SetButton(MouseButton::Left, true);
    InputQueue::SetButton(MouseButton::Left, false);
  }
  std::vector<float> heldAt;
  for (int frame = 0; frame < 5; ++frame) {
    Step();
    // -1 marks a frame without a press.
    heldAt.push_back(Input::IsPointerHeld() ? Input::PointerPosition().x : -1);
  }
  // The second tap waits until the first has been seen held and let go. Without the free frame
  // between them the two would read as one long press.
  EXPECT_THAT(heldAt, ElementsAre(10, -1, 20, -1, -1));
}

TEST_F(InputTest, OnlyTouchZeroIsThePointerAndStrayEventsMakeNoTouch) {
  InputQueue::Press(3, {5, 5});
  InputQueue::Release(7, {6, 6});
  // A move without a press makes no touch, but still carries the pointer along, as a hovering
  // mouse does.
  InputQueue::Move(0, {9, 9});
  Step();
  ASSERT_EQ(Input::Touches().size(), 1u);
  EXPECT_EQ(Input::Touches()[0].id, 3);
  EXPECT_FALSE(Input::IsPointerHeld());
  EXPECT_EQ(Input::PointerPosition(), Vector2(9, 9));
}

TEST_F(InputTest, FingersReportMovementInTheReferenceScreensUnits) {
  Screen::Current().size = {1080, 2400};
  std::vector<std::string> events;
  Fingers::OnDown().Subscribe(Owner::TheRun(), [&] { events.emplace_back("down"); });
  Fingers::OnUp().Subscribe(Owner::TheRun(), [&] { events.emplace_back("up"); });
  Fingers::OnUpdate().Subscribe(Owner::TheRun(), [&](const Finger& finger) {
    events.push_back(fmt::format("{}", finger.scaledMovement.x));
  });
  InputQueue::Press(0, {0, 0});
  InputQueue::Move(0, {40, 0});
  Step(2);
  InputQueue::Cancel(0);
  Step(2);
  // The press reports no movement, and the move queued with it follows one frame later. On this
  // screen 40 pixels count as 20 units. A cancelled finger still goes up.
  EXPECT_THAT(events, ElementsAre("down", "0", "20", "up"));
}

TEST_F(InputTest, AKeyIsPressedOnceHoweverLongOrShortItIsHeld) {
  InputQueue::SetKey(Key::A, true);
  InputQueue::SetKey(Key::B, true);
  InputQueue::SetKey(Key::B, false);
  Step();
  EXPECT_TRUE(Input::WasKeyPressed(Key::A) && Input::WasKeyPressed(Key::B));
  EXPECT_TRUE(Input::IsKeyHeld(Key::B));
  // A repeated event for a key that is already down must not count as a new press.
  InputQueue::SetKey(Key::A, true);
  Step();
  EXPECT_TRUE(Input::IsKeyHeld(Key::A));
  EXPECT_FALSE(Input::WasKeyPressed(Key::A) || Input::IsKeyHeld(Key::B));
}

TEST_F(InputTest, NoKeyIsNeverPressedAndReadsByItsName) {
  InputQueue::SetKey(Key::None, true);
  Step();
  EXPECT_FALSE(Input::WasKeyPressed(Key::None) || Input::IsKeyHeld(Key::None));
  for (const Key key : {Key::None, Key::A, Key::Down}) {
    EXPECT_EQ(ParseEnum<Key>(EnumToText(key)), key) << EnumToText(key);
  }
}

TEST_F(InputTest, HapticsReachTheVibratorIfThereIsOne) {
  struct Recorder : Vibrator {
    void Play(HapticKind kind) override { played.push_back(kind); }
    std::vector<HapticKind> played;
  };
  // There is no vibrator yet, and the call has to do without one.
  Haptics::Play(HapticKind::Success);
  const auto vibrator = std::make_shared<Recorder>();
  Runtime::Run::Provide<Vibrator>(vibrator);
  // None must not reach the vibrator, as the list of played kinds shows.
  Haptics::Play(HapticKind::None);
  Haptics::Play(HapticKind::SoftImpact);
  EXPECT_THAT(vibrator->played, ElementsAre(HapticKind::SoftImpact));
}

}  // namespace
}  // namespace Runtime
