/*
 * Checks the frame in which timers fire under various frame lengths and time scales, and what
 * stops them. A frame lasts 0.02 seconds unless a test gives another length, so expected frames
 * follow from dividing the delay by that.
 */
#include "runtime/world/frame_loop.h"
#include "tests/runtime/flow/flow_test.h"

namespace Runtime {
namespace {

using namespace ::testing;
using TimersTest = FlowTest;

TEST_F(TimersTest, FiresOnceInTheFirstLaterFrameThatHasReachedItsTime) {
  // 0.1 seconds is exactly five frames, and rounding mustn't push it to the sixth; 0.101 does need
  // the sixth.
  Timers::After(owner, 0.1f, Noting("even"));
  Timers::After(owner, 0.101f, Noting("odd"));
  // Even with no delay, a timer started inside a timer's call waits for the next frame.
  Timers::After(owner, 0, [this] { Timers::After(owner, 0, Noting("inner")); });
  RunFor(1);
  EXPECT_EQ(diary, "inner@2 even@5 odd@6");
}

TEST_F(TimersTest, IntervalKeepsItsRateButNeverTicksTwiceInAFrame) {
  // Ten seconds hold 40 periods of 0.25 at either rate. A period shorter than the frame, or zero,
  // gives one tick in each of the 100 frames.
  for (auto [period, frame, expected] : {std::tuple{0.25f, 1 / 30.0f, 40},
                                         {0.25f, 1 / 144.0f, 40},
                                         {0.001f, 0.1f, 100},
                                         {0.0f, 0.1f, 100}}) {
    int ticks = 0;
    const Disposable interval = Timers::Every(owner, period, [&] { ++ticks; });
    RunFor(10, frame);
    interval.Dispose();
    EXPECT_EQ(ticks, expected) << period << " at " << frame;
  }
}

TEST_F(TimersTest, CountsGameTime) {
  Timers::After(owner, 0.08f, Noting("timer"));
  Time::SetScale(0);
  Step(10);
  // Ten frames passed without game time. Now a frame counts 0.04 seconds, so 0.08 is reached in
  // the second, frame 12.
  Time::SetScale(2);
  Step(10);
  EXPECT_EQ(diary, "timer@12");
}

TEST_F(TimersTest, GoesOnWhileItsOwnerIsInactiveAndEndsWithIt) {
  Timers::EveryFrame(owner, Noting("tick"));
  owner->SetActive(false);
  Step();
  owner->Destroy();
  Step(3);
  EXPECT_EQ(diary, "tick@1 tick@2");
}

TEST_F(TimersTest, CallMayThrowOrEndAnyTimer) {
  Disposable first, second;
  first = Timers::EveryFrame(owner, [&] {
    // The timer ends itself while its function is running, and takes along one that is due in the
    // same frame. The third must still fire despite the exception.
    first.Dispose();
    second.Dispose();
    throw Error("ouch");
  });
  second = Timers::After(owner, 0, Noting("second"));
  Timers::After(owner, 0, Noting("third"));
  Step(2);
  EXPECT_EQ(diary, "third@1");
  EXPECT_THAT(TakeErrors(), ElementsAre("Owner: ouch"));
}

TEST_F(TimersTest, LandsRightAfterATweenOfItsLengthWhereverTheyStarted) {
  using enum FramePhase;
  for (FramePhase phase : {Input, PhysicsStep, Frame, Tweens, Timers, AfterFrame}) {
    // Begins a new run for each phase, with the frame count back at 0, so that the step below sees
    // a frame 1 again.
    SetUp();
    diary.clear();
    FrameLoop::AddStep(phase, [this] {
      if (Time::FrameCount() != 1) return;
      // Started in frame 1, 0.3 seconds are 15 frames and end in frame 16, whether the phase comes
      // before or after those of tweens and timers.
      Timers::After(owner, 0.3f, Noting("timer"));
      Tweens::Animate(owner, owner->GetTransform()).Scale(2, 0.3f).Then(Noting("tween"));
    });
    RunFor(1);
    EXPECT_EQ(diary, "tween@16 timer@16") << static_cast<int>(phase);
  }
}

}  // namespace
}  // namespace Runtime
