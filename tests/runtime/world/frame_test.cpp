/*
 * Checks the order and timing of component hooks, from the loading of a scene through its frames
 * to shutdown. Witness components write their hooks to a shared diary, and When attaches a
 * reaction that runs inside a chosen hook, so tests can switch, create or throw in the middle of a
 * frame. TakeDiary is read after each stage and compared as one string. A step of zero seconds
 * keeps physics steps out of the diary.
 */
#include <cmath>

#include "runtime/base/random.h"
#include "runtime/world/frame_loop.h"
#include "runtime/world/scenes.h"
#include "runtime/world/time.h"
#include "tests/runtime/world/world_test.h"

namespace Runtime {
namespace {

using namespace ::testing;
using FrameTest = WorldTest;

TEST_F(FrameTest, SceneRunsItsHooksInOrderFromLoadToQuit) {
  AddScene("Ring", R"([{"name": "A", "components": {"Witness": {}},
                        "children": [{"name": "B", "components": {"Witness": {}}}]}])");
  Launch();
  // The scene is built in the first step and not by Launch, so a listener added here still hears
  // that it was loaded.
  Scenes::OnLoaded().Subscribe(Owner::TheRun(), [] { Witness::diary.emplace_back("Loaded"); });
  FrameLoop::AddStep(FramePhase::Commit, [] { Witness::diary.emplace_back("Commit"); });

  Step();
  EXPECT_EQ(TakeDiary(),
            "A.Create A.Enable B.Create B.Enable Loaded A.FirstFrame B.FirstFrame A.PhysicsStep "
            "B.PhysicsStep A.Frame B.Frame A.AfterFrame B.AfterFrame Commit");
  Shutdown();
  EXPECT_EQ(TakeDiary(),
            "A.Pause B.Pause Commit A.Quit B.Quit Commit A.Disable B.Disable A.Destroy B.Destroy "
            "Commit");
}

TEST_F(FrameTest, PhysicsStepsFollowCappedAndScaledTime) {
  int steps = 0;
  FrameLoop::AddStep(FramePhase::Simulation, [&] { ++steps; });
  struct Row {
    float scale, seconds, delta;
    int steps;
  };
  // A physics step covers 0.02 seconds and the rest carries over, so the order of the rows
  // matters: the first 0.01 gives no step, the second completes one. A frame of 60 seconds is
  // capped at 0.1, which is 5 steps. Scale 2 turns 0.02 into 0.04, hence 2 steps. Negative and NaN
  // times count as zero.
  for (const Row row : {Row{1, 0.01f, 0.01f, 0},
                        {1, 0.01f, 0.01f, 1},
                        {1, 60, 0.1f, 5},
                        {2, 0.02f, 0.04f, 2},
                        {0, 0.02f, 0, 0},
                        {1, -1, 0, 0},
                        {1, NAN, 0, 0}}) {
    Time::SetScale(row.scale);
    Step(1, row.seconds);
    EXPECT_FLOAT_EQ(Time::Delta(), row.delta) << row.seconds;
    EXPECT_EQ(std::exchange(steps, 0), row.steps) << row.seconds;
  }
  EXPECT_THROW(Time::SetScale(-1), ArgumentOutOfRangeError);
}

TEST_F(FrameTest, ObjectThatStartsInactiveBeginsWhenItIsActivated) {
  Play(R"([{"name": "A", "active": false, "components": {"Witness": {}}}])");
  EXPECT_EQ(TakeDiary(), "");
  // Create and Enable run inside SetActive, while FirstFrame waits for the next step.
  World::FindObject("A")->SetActive(true);
  EXPECT_EQ(TakeDiary(), "A.Create A.Enable");
  Step(1, 0);
  EXPECT_EQ(TakeDiary(), "A.FirstFrame A.Frame A.AfterFrame");

  World::FindObject("A")->SetActive(false);
  Step();
  World::FindObject("A")->SetActive(true);
  Step(1, 0);
  // Create and FirstFrame happen once in a lifetime, so the second activation brings Enable alone
  // before the usual frame hooks.
  EXPECT_EQ(TakeDiary(), "A.Disable A.Enable A.Frame A.AfterFrame");
}

TEST_F(FrameTest, ComponentThatStartsDisabledIsOnlyCreated) {
  Play(R"([{"name": "A", "components": {"Witness": {"enabled": false}}}])");
  EXPECT_EQ(TakeDiary(), "A.Create");
}

TEST_F(FrameTest, WhatIsMadeMidFrameGetsNoHookBeforeItsFirstFrame) {
  Make<Witness>("A");
  // B gets Create and Enable at once but joins the frame hooks in the second step. A disables
  // itself and so misses its own AfterFrame.
  When("A.Frame", [](Witness& witness) {
    Make<Witness>("B");
    witness.SetEnabled(false);
  });
  Step(2, 0);
  EXPECT_EQ(TakeDiary(),
            "A.Create A.Enable A.FirstFrame A.Frame B.Create B.Enable A.Disable B.FirstFrame "
            "B.Frame B.AfterFrame");
}

TEST_F(FrameTest, WhatIsSwitchedOffMidFrameIsPassedOver) {
  PlayFamily();
  When("A.Frame", [](Witness& witness) { witness.GetObject().SetActive(false); });
  Step(1, 0);
  // Switching A off disables B before its turn came, so B gets neither Frame nor AfterFrame, while
  // C carries on.
  EXPECT_EQ(TakeDiary(), "A.Frame A.Disable B.Disable C.Frame C.AfterFrame");
}

TEST_F(FrameTest, ExceptionFromAnyHookIsLoggedAndTheFrameGoesOn) {
  for (std::string hook : {"Create", "Enable", "FirstFrame", "PhysicsStep", "Frame", "AfterFrame",
                           "Pause", "Quit", "Disable", "Destroy"}) {
    // Drops the reaction of the previous hook, which would otherwise throw again and add a second
    // error.
    Witness::reactions.clear();
    When("A." + hook, [](Witness&) { throw Error("ouch"); });
    Launch();
    Make<Witness>("A");
    Make<Witness>("B");
    Step();
    Shutdown();
    EXPECT_THAT(TakeErrors(), ElementsAre("A: ouch")) << hook;
    EXPECT_THAT(TakeDiary(), HasSubstr("B." + hook));
  }
}

TEST_F(FrameTest, OnlyOverriddenHooksAreScheduled) {
  struct Idle : Component {};
  struct Busy : Component {
    void OnFrame() override {}
  };
  struct Heir : Busy {};
  EXPECT_EQ(TypeOf<Idle>().traits, 0);
  // Heir overrides nothing itself but inherits OnFrame from Busy, so it needs the same bit.
  EXPECT_EQ(TypeOf<Heir>().traits, 1 << static_cast<int>(Hook::Frame));
}

TEST_F(FrameTest, SecondApplicationStartsClean) {
  const auto draw = Random::NewGenerator().NextBits();
  const auto old = Make<Sign>("Old");
  FrameLoop::AddStep(FramePhase::Frame, [] { Witness::diary.emplace_back("Step"); });
  Time::SetScale(3);
  Step();
  EXPECT_EQ(TakeDiary(), "Step");
  // A second application is refused while one is running; Launch below replaces the current one.
  EXPECT_THROW(Application({contentFolder, dataFolder}), InvalidOperationError);

  Launch();
  EXPECT_EQ(ObjectTable::Count(), 0);
  Make<Witness>("New")->SetEnabled(false);
  Step();
  EXPECT_FALSE(old);
  // The step added before the relaunch would have written "Step" here, so its absence shows that
  // it went with the old run.
  EXPECT_EQ(TakeDiary(), "New.Create New.Enable New.Disable");
  // One plain frame since the launch: both the clock and the scale of 3 were reset.
  EXPECT_EQ(Time::Now(), kFrame);
  EXPECT_EQ(Random::NewGenerator().NextBits(), draw);
}

}  // namespace
}  // namespace Runtime
