/*
 * Plays coroutines frame by frame and reads from the diary when they resumed and what ended them.
 * Starting one runs it at once up to its first wait, hence the entries at frame 0; later parts run
 * as Step or RunFor plays frames. Repeat keeps a copy of keepsake, so the use count shows how many
 * coroutines still hold their variables.
 */
#include "tests/runtime/flow/flow_test.h"

namespace Runtime {
namespace {

using namespace ::testing;

class TaskTest : public FlowTest {
 protected:
  /// Notes `name` now and in every later frame. It holds `keepsake` until it is ended.
  Task<> Repeat(std::string name, TaskPhase phase = TaskPhase::Frame) {
    const auto held = keepsake;
    for (;;) {
      Note(name);
      co_await Wait::NextFrame(phase);
    }
  }

  static Task<int> Half(int number) {
    co_await Wait::Seconds(0.1f);
    if (number % 2 != 0) throw Error("odd");
    co_return number / 2;
  }

  Task<> KeepHalving(int number) {
    for (;;) {
      number = co_await Half(number);
      Note(std::to_string(number));
    }
  }

  std::shared_ptr<int> keepsake = std::make_shared<int>();
};

TEST_F(TaskTest, ResultsAndExceptionsComeUpFromAnAwaitedTask) {
  // With frames of 0.02 seconds each half takes five: 12 gives 6, then 3. The 3 is odd, so the
  // third wait ends in an exception that passes through KeepHalving and ends it too.
  const Disposable task = Tasks::Start(owner, KeepHalving(12));
  RunFor(1);
  EXPECT_EQ(diary, "6@5 3@10");
  EXPECT_THAT(TakeErrors(), ElementsAre("Owner: odd"));
  EXPECT_TRUE(task.IsDisposed());
}

TEST_F(TaskTest, ResumesInItsPhaseOfTheFrame) {
  Timers::After(owner, 0, Noting("timer"));
  Tweens::Animate(owner, owner->GetTransform()).Scale(2, 0).Then(Noting("tween"));
  // Started in a different order from that of the phases. Frame 0 shows the order of starting,
  // frame 1 that of the phases.
  Tasks::Start(owner, Repeat("after", TaskPhase::AfterFrame));
  Tasks::Start(owner, Repeat("frame"));
  Tasks::Start(owner, Repeat("physics", TaskPhase::PhysicsStep));
  Step();
  EXPECT_EQ(diary, "after@0 frame@0 physics@0 physics@1 frame@1 tween@1 timer@1 after@1");
}

TEST_F(TaskTest, DeactivationEndsARoutineForGoodButNotATask) {
  Tasks::Start(owner, Repeat("task"));
  Tasks::StartRoutine(owner, *owner, Repeat("routine"));
  owner->SetActive(false);
  // The object is inactive by now, so this routine isn't even run to its first wait.
  Tasks::StartRoutine(owner, *owner, Repeat("never"));
  Step();
  owner->SetActive(true);
  Step();
  EXPECT_EQ(diary, "task@0 routine@0 task@1 task@2");
}

TEST_F(TaskTest, EveryWayOfEndingItDestroysItsVariables) {
  const CancellationSource source;
  const Disposable disposed = Tasks::Start(Owner::TheRun(), Repeat("disposed"));
  Tasks::Start(Owner::TheRun(), Repeat("cancelled"), source.Token());
  Tasks::Start(owner, Repeat("orphaned"));
  Tasks::Start(Owner::TheRun(), Repeat("last"));

  disposed.Dispose();
  source.Cancel();
  // The token is cancelled already, so the body doesn't begin. That leaves three holders: the
  // fixture, "orphaned" and "last".
  Tasks::Start(owner, Repeat("never"), source.Token());
  EXPECT_EQ(keepsake.use_count(), 3);
  // The orphaned task still gets its turn in frame 1 before the owner is gone. Shutdown later ends
  // the task that belongs to the run.
  owner->Destroy();
  Step(2);
  Shutdown();
  EXPECT_EQ(keepsake.use_count(), 1);
  EXPECT_EQ(diary, "disposed@0 cancelled@0 orphaned@0 last@0 orphaned@1 last@1 last@2");
}

TEST_F(TaskTest, RoutineThatEndsItselfRunsOnToItsNextWait) {
  // The coroutine reads its captures from the lambda object, so that object needs a name and must
  // live as long as the coroutine does.
  const auto routine = [this]() -> Routine {
    // Long enough to live on the heap, so reading it after SetActive shows that the variables
    // outlast the routine's end until the next wait.
    const std::string name(100, 'x');
    co_await Wait::NextFrame();
    owner->SetActive(false);
    Note(name.substr(99));
    co_await Wait::NextFrame();
    Note("never");
  };
  Tasks::StartRoutine(owner, *owner, routine());
  Step(3);
  EXPECT_EQ(diary, "x@1");
}

}  // namespace
}  // namespace Runtime
