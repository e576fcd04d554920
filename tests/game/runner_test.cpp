/*
 * Checks how the runner answers to drags, to knock-backs and to tagged things it touches. The
 * tests read its state between short waits, so their numbers depend on the length of each phase
 * and on the step that Touch takes by itself.
 */
#include "game/runner/character_handler.h"
#include "game/runner/character_movement.h"
#include "runtime/input/input_queue.h"
#include "runtime/physics/collider.h"
#include "tests/game/game_test.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

namespace {

using ::testing::ElementsAre;

class RunnerTest : public GameTest {
 protected:
  static float Speed() { return CharacterMovement::Instance()->Speed; }
  static Vector3 Place() { return TransformOf("Runner").Position(); }

  static constexpr char kRunning[] = R"("CharacterMovement": {"Speed": 10})";
};

TEST_F(RunnerTest, DragsSteerWithinTheLaneAndANewPressDoesNotJump) {
  Stage("", kRunning);
  const auto dragTo = [&](float x) {
    InputQueue::Move(0, {x, 0});
    Step();
    return Place().x;
  };
  EXPECT_EQ(dragTo(50), 0) << "not held";
  InputQueue::Press(0, {100, 0});
  EXPECT_EQ(dragTo(100), 0);
  EXPECT_NEAR(dragTo(110), 0.1f, 1e-4f);
  // The drag asks for far more than the lane allows and stops at 2. The excess is not saved up, so
  // the next 10 back already move the runner by 0.1.
  EXPECT_EQ(dragTo(900), 2);
  EXPECT_NEAR(dragTo(890), 1.9f, 1e-4f) << "no dead travel at the edge";

  InputQueue::Release(0, {890, 0});
  Step();
  InputQueue::Press(0, {0, 0});
  // Too short for a physics step. The press must be noted all the same, or the jump from 890 to 0
  // would count as a drag and throw the runner across the lane.
  Step(1, /*secondsPerFrame=*/0.001f);
  EXPECT_NEAR(dragTo(0), 1.9f, 1e-4f) << "pressed in a frame without a physics step";
  // Eight full frames: one by Stage, six by dragTo and one after the release. The short frame adds
  // none.
  EXPECT_NEAR(Place().z, 8 * kFrame * 10, 1e-3f);
}

TEST_F(RunnerTest, ObstacleStopsTheRunnerThrowsItBackAndLetsItRunOn) {
  Stage(R"({"template": "@Thing", "components": {"Obstacle": {}}})", kRunning);
  Touch("Thing");
  EXPECT_THAT(TakeEvents(), ElementsAre("haptic"));
  EXPECT_EQ(Speed(), 0);
  // The runner first stands still, is then thrown back at -5, slows to zero, and has its old speed
  // again a step later.
  RunFor(0.08f);
  EXPECT_EQ(Speed(), -5);
  RunFor(0.48f);
  EXPECT_NEAR(Speed(), 0, 0.01f);
  Step();
  EXPECT_EQ(Speed(), 10);
}

TEST_F(RunnerTest, NewKnockBackReplacesTheOneUnderWay) {
  Stage("", kRunning);
  CharacterMovement::Instance()->Collision(/*isAnimation=*/false);
  EXPECT_EQ(Speed(), -5);
  EXPECT_THAT(TakeEvents(), ElementsAre("shake"));
  // The first knock-back lasts about half a second, so its end falls into the 0.08 s after the
  // second one starts, when the runner must still stand.
  RunFor(0.44f);

  CharacterMovement::Instance()->Collision();
  RunFor(0.08f);
  EXPECT_EQ(Speed(), 0) << "the first one's end must not set it running";
  RunFor(0.6f);
  EXPECT_EQ(Speed(), 10);
}

TEST_F(RunnerTest, ReactionMakesTheRunnerUntouchableAndEndsWithRunning) {
  struct Case {
    const char* tag;
    int pose;
    float seconds;
  };
  for (const auto& [tag, pose, seconds] : {Case{"Gate", 4, 0.5f}, {"Obstacle", 5, 1}}) {
    SCOPED_TRACE(tag);
    Stage(fmt::format(R"({{"template": "@Thing", "tag": "{}"}})", tag));
    Touch("Thing");
    // Looks just before the reaction ends; the 0.4 s below then lead well past its end.
    RunFor(seconds - 0.06f);
    EXPECT_EQ(PoseOf("Model"), pose);
    EXPECT_FALSE(On<Collider>("Hitbox")->IsEnabled());
    EXPECT_EQ(TransformOf("Hitbox").LocalScale(), Vector3(1.15f));

    RunFor(0.4f);
    EXPECT_EQ(PoseOf("Model"), 3) << "the last key that contains \"Run\"";
    EXPECT_TRUE(On<Collider>("Hitbox")->IsEnabled());
    EXPECT_EQ(TransformOf("Hitbox").LocalScale(), Vector3(1));
  }
}

}  // namespace

}  // namespace Kezmo::Ostrane
