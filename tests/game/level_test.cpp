/*
 * Drives the game through its states and checks what each one does to the runner's speeds, the
 * shooting, the screens and the events on the bus. LevelTest stages a level on its start screen;
 * tests then click Play or publish a state. The camera and level list tests use GameTest directly,
 * with a stage of their own.
 */
#include "game/level/level.h"

#include "game/cameras/camera_system.h"
#include "game/level/level_system.h"
#include "game/runner/character_movement.h"
#include "game/shooting/bullet_movement.h"
#include "runtime/graphics/cameras/virtual_camera.h"
#include "runtime/storage/preferences.h"
#include "tests/game/game_test.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

namespace {

using ::testing::ElementsAre;

class LevelTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The prompt is staged inactive, so finding it active later proves that the start state
    // switched it on.
    Stage(R"({"name": "Level", "components": {"Level": {},
               "CanvasHandler": {"TapToPlayButton": "Prompt", "UpgradeUI": "/Shop"}},
              "children": [{"name": "Prompt", "active": false, "children": [
                {"name": "Play", "components": {"Button": {}, "PlayButtonHandler": {}}}]}]})",
          R"("CharacterMovement": {"Speed": 10}, "ShotterHandler": {"ShootPoints": ["Right"]})");
    RunFor(0.2f);
  }

  // Goes over the bus instead of calling the level, so that its subscription is tested along with
  // the change.
  static void Request(GameStates state) {
    KezMessageBus::Publish(LevelEvents::LevelStatesChange{.GameStates = state});
  }

  // Packs the three speeds into one vector, so that a single comparison covers them; x is the
  // forward speed.
  static Vector3 Speeds() {
    const CharacterMovement& runner = *CharacterMovement::Instance();
    return {runner.Speed, runner.StrafeSpeed, runner.StrafeLerpSpeed};
  }
};

TEST_F(LevelTest, RunnerWaitsOnTheStartScreenAndGetsItsSpeedsBackAtPlay) {
  EXPECT_THAT(TakeEvents(), ElementsAre("haptic", "StartCamera", "Idle"));
  RunFor(1);
  EXPECT_EQ(Speeds(), Vector3(0));
  EXPECT_EQ(CountOf("Shot"), 0);
  EXPECT_TRUE(IsActive("Prompt"));

  Click("Play");
  EXPECT_THAT(TakeEvents(), ElementsAre("haptic", "RunningCamera", "Run", "state Running"));
  // The speeds were zero on the start screen, so they must have been remembered before they were
  // cleared. The 10 is the one given in SetUp.
  EXPECT_EQ(Speeds(), Vector3(10, 0.5f, 3));
  EXPECT_FALSE(IsActive("Prompt"));
  EXPECT_FALSE(IsActive("Shop"));
  RunFor(0.5f);
  EXPECT_EQ(CountOf("Shot"), 1);
}

TEST_F(LevelTest, FinalStretchRunsOnAndTheWinIsAnnouncedOnce) {
  Click("Play");
  // Drops the events of the click, so that the next list starts with the final stretch.
  TakeEvents();
  Request(GameStates::Final);
  EXPECT_THAT(TakeEvents(), ElementsAre("haptic", "FinalCamera", "Final", "state Final"));
  EXPECT_EQ(Speeds().x, 10);

  // The second request is still heard on the bus but brings no second cheer, confetti or haptic.
  Request(GameStates::Win);
  Request(GameStates::Win);
  EXPECT_THAT(TakeEvents(),
              ElementsAre("haptic", "Idle", "success", "confetti", "state Win", "state Win"));
  // Gives shots under way the time to run out; one that is left would mean that the shooting went
  // on.
  RunFor(1);
  EXPECT_EQ(Speeds(), Vector3(0));
  EXPECT_EQ(CountOf("Shot"), 0);
}

TEST_F(GameTest, OnlyTheLastCameraOfTheWantedTypeIsLeftEnabled) {
  WriteContent(
      "Rig",
      R"({"components": {"VirtualCamera": {}, "CameraHandler": {"CameraType": {"Value": "Final"}}}})");
  Stage(R"({"name": "Cameras", "position": [1, 2, 3],
            "components": {"CameraSystem": {"Cameras": ["A", "B", "C"], "Conffeti": "@Spark", "ConffetiInstantiedPoint": "."}},
            "children": [
              {"template": "@Rig", "name": "A", "components": {"CameraHandler": {"CameraType": {"Value": "Start"}}}},
              {"template": "@Rig", "name": "B"}, {"template": "@Rig", "name": "C"}]})");

  // B and C are both Final by the template, and the later one wins. The lower-case "start" comes
  // right after "Start" and must leave A enabled.
  for (const auto& [type, expected] : {std::pair{"Final", "C"}, {"Start", "A"}, {"start", "A"}}) {
    KezMessageBus::Publish(CameraEvents::CameraChange{.Type = type});
    std::string enabled;
    for (const char* name : {"A", "B", "C"})
      enabled += On<VirtualCamera>(name)->IsEnabled() ? name : "";
    EXPECT_EQ(enabled, expected) << type;
  }

  KezMessageBus::Publish(CameraEvents::ConffetiPlay{});
  EXPECT_EQ(TransformOf("Spark").Position(), Vector3(1, 2, 3));
}

TEST_F(GameTest, TemplateLevelsWrapToTheOneAfterTheLoopCount) {
  for (const char* name : {"0", "1", "2", "3"}) WriteContent(name, "{}");
  // The four levels have the indices 0 to 3, so a stored 4 is out of range: it brings a warning
  // and a start at level 0.
  Preferences::SetInt("CurrentLevel", 4);
  Stage(
      R"({"components": {"LevelSystem": {"Levels": ["@0", "@1", "@2", "@3"], "LoopLevelCount": 1}}})");
  EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(::testing::HasSubstr("stored level 4")));

  std::string order;
  for (int level = 0; level < 7; ++level) {
    // Adds the name of each level that is present, so an old level that stayed beside the new one
    // would show as an extra digit.
    for (const char* name : {"0", "1", "2", "3"}) order += CountOf(name) > 0 ? name : "";
    LevelSystem::NextLevel().Emit();
    Step();
  }
  // After 3 the order goes back to LoopLevelCount + 1 = 2, and then 2 and 3 alternate.
  EXPECT_EQ(order, "0123232");
}

}  // namespace

}  // namespace Kezmo::Ostrane
