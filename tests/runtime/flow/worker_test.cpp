/*
 * Runs jobs on other threads and checks how often they run, where their errors go and when their
 * results reach the frame. Latches hold a job at a known point, so the tests need no sleeping, and
 * Worker::WaitForAll comes before the results are read.
 */
#include "runtime/flow/worker.h"

#include <latch>

#include "tests/runtime/flow/flow_test.h"

namespace Runtime {
namespace {

using ::testing::ElementsAre;

using WorkerTest = FlowTest;

TEST_F(WorkerTest, WakesDuringTheJobBecomeOneMoreRound) {
  // Declared before the worker, so these outlive it; its job refers to them.
  std::latch hasBegun(1);
  std::latch mayGoOn(1);
  int rounds = 0;
  Worker worker([&](std::stop_token) {
    // Counted down in the first round alone, since a latch mustn't go below zero.
    if (++rounds == 1) hasBegun.count_down();
    mayGoOn.wait();
  });

  worker.Wake();
  hasBegun.wait();
  // Both wakes come while the first round is held up, so together they ask for one more.
  worker.Wake();
  worker.Wake();
  mayGoOn.count_down();
  Worker::WaitForAll();
  EXPECT_EQ(rounds, 2);
  EXPECT_TRUE(worker.IsRunning());
}

TEST_F(WorkerTest, AJobThatThrowsIsLoggedAndNeverDoneAgain) {
  Worker worker([](std::stop_token) { throw Error("Broken"); });
  // The second wake finds the job ended and must neither hang nor log again.
  for (int wake = 0; wake < 2; ++wake) {
    worker.Wake();
    Worker::WaitForAll();
  }
  EXPECT_FALSE(worker.IsRunning());
  EXPECT_THAT(TakeErrors(), ElementsAre(::testing::HasSubstr("Broken")));
}

TEST_F(WorkerTest, WorkIsDoneElsewhereAndReportedOnceInAFrame) {
  std::thread::id workedOn;
  Workers::Start(
      owner, [&](std::stop_token) { workedOn = std::this_thread::get_id(); }, Noting("done"));
  Workers::Start(
      owner, [](std::stop_token) { throw Error("Broken"); }, Noting("failed"));
  Worker::WaitForAll();
  // The work is over, but its report waits for a frame to be played.
  EXPECT_EQ(diary, "");

  Step(2);
  EXPECT_EQ(diary, "done@1");
  EXPECT_NE(workedOn, std::this_thread::get_id());
  EXPECT_THAT(TakeErrors(), ElementsAre("Owner: Broken"));
}

TEST_F(WorkerTest, TheOwnersEndStopsTheWorkWaitsForItAndDropsItsReport) {
  std::latch hasBegun(1);
  bool hasReturned = false;
  const auto work = [&](std::stop_token stop) {
    hasBegun.count_down();
    while (!stop.stop_requested()) std::this_thread::yield();
    hasReturned = true;
  };
  Workers::Start(owner, work, Noting("done"));
  // Without this the owner could be gone before the work had begun, and nothing would be tested.
  hasBegun.wait();

  owner->Destroy();
  Step();
  EXPECT_TRUE(hasReturned);
  // One more frame, in which a report kept by mistake would show.
  Step();
  EXPECT_EQ(diary, "");
}

}  // namespace
}  // namespace Runtime
