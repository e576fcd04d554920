/*
 * Runs an action at once if its condition holds, or else checks the condition again in later
 * frames until it does. The action notes the number of the frame it runs in, so the lists show
 * both when it ran and that it ran once.
 */
#include "framework/core/utilities/kez_async_task_util.h"

#include "runtime/base/errors.h"
#include "runtime/world/scenes.h"
#include "tests/support/application_test.h"

namespace Kezmo::AsyncTask::Utils::KezAsyncTaskUtil {
namespace {

using namespace Runtime;
using namespace ::testing;

class KezAsyncTaskUtilTest : public Testing::ApplicationTest {
 protected:
  static std::function<bool()> FromFrame(int frame) {
    return [frame] { return Time::FrameCount() >= frame; };
  }

  std::vector<std::int64_t> frames;
  const std::function<void()> noteFrame = [this] { frames.push_back(Time::FrameCount()); };
};

TEST_F(KezAsyncTaskUtilTest, RunsNowOrOnceWhenTheConditionHoldsEvenAfterALoad) {
  Play("[]");
  EXPECT_TRUE(ExecuteOrWaitUntil(FromFrame(1), noteFrame));
  EXPECT_FALSE(ExecuteOrWaitUntil(FromFrame(3), noteFrame));
  // The second action is still waiting here, and its wait must outlive the scene.
  Scenes::Load(0);
  Step(5);
  EXPECT_THAT(frames, ElementsAre(1, 3));
}

TEST_F(KezAsyncTaskUtilTest, WaitsForAPassOfTheGivenPhase) {
  ExecuteOrWaitUntil(FromFrame(1), noteFrame, TaskPhase::PhysicsStep);
  // Each frame lasts a quarter of a physics step. The condition holds from frame 1, but the first
  // physics pass comes in frame 4.
  Step(8, Time::kPhysicsStep / 4);
  EXPECT_THAT(frames, ElementsAre(4));
}

TEST_F(KezAsyncTaskUtilTest, CancellationOrAnExceptionEndsTheWait) {
  const CancellationSource source;
  // False in frame 0, so the call below starts a wait; from frame 1 on it throws.
  const auto failsLater = [] { return Time::FrameCount() > 0 ? throw Error("ouch") : false; };
  ExecuteOrWaitUntil(FromFrame(1), noteFrame, TaskPhase::Frame, source.Token());
  ExecuteOrWaitUntil(failsLater, noteFrame);
  source.Cancel();
  Step(3);
  // One error in three frames: the exception ended the wait.
  EXPECT_THAT(TakeErrors(), ElementsAre("ouch"));
  // Time has moved on, so the very first check throws, straight to the caller.
  EXPECT_THROW(ExecuteOrWaitUntil(failsLater, noteFrame), Error);
  EXPECT_THAT(frames, IsEmpty());
}

}  // namespace
}  // namespace Kezmo::AsyncTask::Utils::KezAsyncTaskUtil
