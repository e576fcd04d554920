/*
 * Tests the cubes that block the runner's way, the coin that a shattered end cube leaves, and the
 * record of how far the runner got among the end cubes. Stage builds a small scene from JSON, then
 * shots and touches drive it and the tests read back texts, positions and bus events. Hits reduce
 * a cube's level until it breaks into shards at zero, while touching one slows the runner or, for
 * an end cube, wins the run.
 */
#include <optional>

#include "game/cubes/fractal_cube.h"
#include "game/runner/character_movement.h"
#include "runtime/physics/collider.h"
#include "runtime/storage/preferences.h"
#include "tests/game/game_test.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

namespace {

using ::testing::ElementsAre;

class CubeTest : public GameTest {
 protected:
  // Stages a cube of level 5 with one hidden shard, and a separate counter for level-end coins.
  // Coin is written first because the cube refers to it by name. The runner gets speed 1, so a
  // test can tell a stopped runner from one that has recovered. Doubled braces are literal ones
  // for fmt.
  void StageCube(bool isLevelEndCube) {
    WriteContent("Coin", R"({"template": "@Thing", "components": {
      "LevelEndCoin": {"CoinCount": 7, "CollectParticle": "@Spark", "Offset": [9, 1, 2]}}})");
    Stage(fmt::format(R"({{"template": "@Thing", "name": "Cube",
      "components": {{
        "WorldText": {{}},
        "FractalCube": {{"isLevelEndCube": {}, "level": 5, "levelText": ".", "regularObject": "Pose",
          "fractalObject": "Shards", "explosionObject": "Shards", "explosionForce": 1,
          "hitPunchTime": 0.1, "hitZAxisMovement": 1, "mainColliderPasifeDelay": 1,
          "collactableCoinPrefab": "@Coin", "instantiedPoint": "."}}}},
      "children": [{{"name": "Shards", "active": false, "children": [{{"name": "Shard", "components": {{
        "BoxCollider": {{"isTrigger": true}}, "Body": {{}}, "FractalCubeParts": {{}}}}}}]}}]}},
      {{"name": "Counter", "components": {{"Label": {{}}, "LevelEndCoinCounter": {{}}}}}})",
                      isLevelEndCube),
          R"("CharacterMovement": {"Speed": 1})");
  }

  void StageScores() {
    WriteContent("Marker", "{}");
    Stage(R"({"name": "End",
      "components": {"LevelEndManager": {"Cubes": ["0", "1", "2"], "HighScorePrefab": "@Marker", "HighScoreOffset": [0, 0, -1]}},
      "children": [
        {"template": "@Thing", "name": "0", "position": [0, 0, 10], "components": {"LevenEndCubeScore": {"LevelEndManager": ".."}}},
        {"template": "@Thing", "name": "1", "position": [0, 0, 20], "components": {"LevenEndCubeScore": {"LevelEndManager": ".."}}},
        {"template": "@Thing", "name": "2", "position": [0, 0, 30], "components": {"LevenEndCubeScore": {"LevelEndManager": ".."}}}]})");
  }
};

TEST_F(CubeTest, ShotsPushItAndShatterItAtZero) {
  StageCube(/*isLevelEndCube=*/false);
  Shoot("Cube", 2);
  // A hit on something else goes over the same bus, and the cube must ignore it: 5 - 2 leaves 3,
  // not 1.
  Shoot("Shop", 2);
  RunFor(0.3f);
  EXPECT_EQ(TextOf("Cube"), "3");
  // One hit moves it by hitZAxisMovement, from 10 to 11. The scale is back at 1 since the 0.1
  // second punch is over.
  EXPECT_EQ(TransformOf("Cube").Position().z, 11);
  EXPECT_EQ(TransformOf("Cube").LocalScale(), Vector3(1));

  Shoot("Cube", 3);
  // The collider goes at once, with no step in between, so the breaking cube can't stop the
  // runner.
  EXPECT_FALSE(On<Collider>("Cube")->IsEnabled());
  RunFor(0.8f);
  EXPECT_GT(TransformOf("Shard").Position().z, 18);
  EXPECT_EQ(TransformOf("Shard").LocalScale(), Vector3(0));
  EXPECT_FALSE(On<Collider>("Shard")->IsEnabled());
  // Brings the time since it broke to 1 second, the delay after which the whole cube is switched
  // off.
  RunFor(0.2f);
  EXPECT_FALSE(IsActive("Cube"));
  EXPECT_EQ(CountOf("Coin"), 0);
}

TEST_F(CubeTest, RegularCubeDelaysTheRunnerAndAnEndCubeEndsTheRun) {
  StageCube(/*isLevelEndCube=*/false);
  Touch("Cube");
  // Outlasts the runner's collisionTime of 0.5 seconds, so the speed is back at 1 after the knock.
  RunFor(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("shake"));
  EXPECT_EQ(CharacterMovement::Instance()->Speed, 1);

  StageCube(/*isLevelEndCube=*/true);
  Touch("Cube");
  RunFor(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("haptic", "state Win"));
  EXPECT_EQ(CharacterMovement::Instance()->Speed, 0);
}

TEST_F(CubeTest, ShatteredEndCubeLeavesACoinThatIsCountedEvenWhileTheCounterIsHidden) {
  StageCube(/*isLevelEndCube=*/true);
  // The 2 coins go to the shop's total but not to the level-end counter, so afterwards they show 2
  // + 7 = 9 and 7.
  KezMessageBus::Publish(CoinSystemEvents::AddCoin{.coinCount = 2});
  World::FindObject("Counter")->SetActive(false);

  // More damage than the 5 levels left still breaks the cube just once, leaving one coin.
  Shoot("Cube", 9);
  Touch("Coin");
  EXPECT_THAT(TakeEvents(), ElementsAre("haptic", "haptic"));
  EXPECT_EQ(TextOf("Shop"), "9");
  EXPECT_EQ(TextOf("Counter"), "7");
  EXPECT_EQ(CountOf("Coin"), 0);
  // The Offset of [9, 1, 2] shows as y = 0 + 1 and z = 10 - 2 from the cube's place. Its 9 doesn't
  // shift x.
  EXPECT_EQ(TransformOf("Spark").Position(), Vector3(0, 1, 8));
}

TEST_F(CubeTest, RecordOnlyRisesAndItsMarkerStandsAtTheNearestCube) {
  struct Case {
    int stored;
    std::optional<float> markerZ;
    int afterSecondCube;
  };
  // The cubes stand at z 10, 20 and 30 and the marker 1 before its cube, so a record of 1 gives 20
  // - 1 = 19. A record of 50 is past the last cube and uses that one, 30 - 1 = 29. Zero and below
  // show no marker. Touching cube 1 then stores the larger of 1 and the old record.
  for (const auto& [stored, markerZ, afterSecondCube] :
       {Case{0, {}, 1}, {-1, {}, 1}, {1, 19, 1}, {2, 29, 2}, {50, 29, 50}}) {
    SCOPED_TRACE(stored);
    // Has to be stored before staging, because the marker is placed from it when the scene starts.
    Preferences::SetInt("BreakedCube", stored);
    StageScores();
    const Ref<SceneObject> marker = World::FindObject("Marker");
    EXPECT_EQ(marker ? std::optional(marker->GetTransform().Position().z) : std::nullopt, markerZ);
    Touch("0");
    Touch("1");
    EXPECT_EQ(Preferences::GetInt("BreakedCube"), afterSecondCube);
  }
}

TEST_F(GameTest, CoinSpinsUprightAtItsSpeed) {
  Stage(R"({"name": "Coin", "components": {"CoinEffect": {"Speed": 100}}})");
  const Vector3 start = TransformOf("Coin").Up();
  // At 100 degrees a second this is a quarter turn, so the old and new up directions are at right
  // angles.
  RunFor(0.9f);
  EXPECT_NEAR(TransformOf("Coin").Forward().y, 1, 1e-4f);
  EXPECT_NEAR(glm::dot(start, TransformOf("Coin").Up()), 0, 1e-4f);
}

}  // namespace

}  // namespace Kezmo::Ostrane
