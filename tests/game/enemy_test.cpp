/*
 * Tests the boxing enemy and the two rope obstacles. Shots lower an enemy's level, which shows on
 * its sign and in its skin colour, and below level 1 it falls. Animations are checked through
 * poses: each test clip moves the Pose child to its own number, so the position tells which clip
 * is playing. The clips' lengths also follow from their numbers, which the timing checks rely on.
 */
#include "game/enemies/stickman_boxer_handler.h"
#include "game/obstacles/rope.h"
#include "game/runner/character_movement.h"
#include "runtime/animation/clip_player.h"
#include "runtime/graphics/renderers/material.h"
#include "runtime/graphics/renderers/mesh_renderer.h"
#include "runtime/physics/body.h"
#include "runtime/physics/collider.h"
#include "tests/game/game_test.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

namespace {

using ::testing::AnyOf;
using ::testing::ElementsAre;

class EnemyTest : public GameTest {
 protected:
  static constexpr char kAllClips[] =
      R"("Idle0": "@clips/2", "Idle1": "@clips/3", "Beat1": "@clips/4", "Beat2": "@clips/5")";

  // The level and the clip list vary between tests. FadeDuration 0 keeps two clips from blending,
  // which would give poses between their numbers.
  void StageEnemy(float level, std::string_view clips = kAllClips) {
    Stage(fmt::format(R"({{"template": "@Thing", "name": "Enemy",
      "components": {{
        "ClipPlayer": {{}}, "MeshRenderer": {{"material": {{}}}},
        "StickmanBoxerHandler": {{
          "Level": {}, "ClipFull": {{{}}}, "Clips": ["@clips/Attach_2", "@clips/Death"],
          "AnimationComponent": ".", "FadeDuration": 0, "Body": ".", "LevelText": "Sign",
          "DamagedColor": [0, 0, 0], "CoinParticle": "@Spark"}}}},
      "children": [{{"name": "Sign", "components": {{"WorldText": {{}}}}}}]}})",
                      level, clips));
  }

  /// The clip that shows in the middle of each of the next tenths of a second.
  std::string Poses(int tenths) {
    std::string poses;
    for (int tenth = 0; tenth < tenths; ++tenth) {
      // Five frames make a tenth of a second. Reading after the fourth keeps the sample clear of
      // the boundary where one clip gives way to the next.
      Step(4);
      poses += std::to_string(PoseOf("Enemy"));
      Step(1);
    }
    return poses;
  }

  static Color Skin() { return On<MeshRenderer>("Enemy")->GetMaterial()->GetColor(); }
};

TEST_F(EnemyTest, IdleClipsTakeTurnsAndAFlinchInterruptsThem) {
  StageEnemy(5);
  // Clip 2 lasts 0.2 seconds and clip 3 lasts 0.3, so they show as 22, 333, 22 and the start of
  // 33.
  EXPECT_EQ(Poses(9), "223332233");
  Shoot("Enemy");
  // Either flinch may be chosen: clip 4 shows for four tenths or clip 5 for five. Then the idle
  // clips begin again with 2.
  EXPECT_THAT(Poses(7), AnyOf("4444223", "5555522"));
}

TEST_F(EnemyTest, EveryHitPaysTwoCoinsAndDarkensItUntilItFalls) {
  StageEnemy(5);
  // The shade is the share of levels left above 1. From level 5, the first hit leaves 3 of 4, or
  // 0.75, and the fourth leaves 0 at level 1, with the enemy still standing.
  for (const float shade : {0.75f, 0.5f, 0.25f, 0.0f}) {
    Shoot("Enemy");
    RunFor(0.3f);
    EXPECT_EQ(Skin(), (Color{shade, shade, shade, 1}));
  }
  EXPECT_EQ(TextOf("Sign"), "1lvl");
  EXPECT_TRUE(On<Collider>("Enemy")->IsEnabled());

  Shoot("Enemy", 3);
  RunFor(2);
  // Five hits at two coins each. The last paid the same although its damage was 3.
  EXPECT_EQ(TextOf("Shop"), "10");
  EXPECT_EQ(PoseOf("Enemy"), 13);
  EXPECT_FALSE(On<Collider>("Enemy")->IsEnabled());
  EXPECT_FALSE(IsActive("Sign"));
}

TEST_F(EnemyTest, FallsBelowLevelOneWhateverClipsItLacks) {
  struct Case {
    float level;
    const char* label;
    const char* clips;
  };
  // Starting at 2.5, two damage leaves 0.5, which is above zero but below 1, so it falls. Starting
  // at 1 leaves no levels to spread the darkening over, hence the check below that the colour is a
  // finite number. One case has no clips, the other just a name outside the usual set.
  for (const auto& [level, label, clips] :
       {Case{2.5f, "2.5lvl", ""}, {1, "1lvl", R"("Idle7": "@clips/1")"}}) {
    SCOPED_TRACE(label);
    StageEnemy(level, clips);
    RunFor(0.5f);
    EXPECT_EQ(TextOf("Sign"), label);
    Shoot("Enemy", 2);
    RunFor(0.5f);
    EXPECT_FALSE(On<Collider>("Enemy")->IsEnabled());
    EXPECT_TRUE(std::isfinite(Skin().r));
  }
}

TEST_F(EnemyTest, PunchesARunnerWhoReachesIt) {
  StageEnemy(5);
  Touch("Enemy");
  const auto enemy = On<StickmanBoxerHandler>("Enemy");
  EXPECT_EQ(enemy->CurrentState().Speed(), 3);
  RunFor(0.2f);
  EXPECT_EQ(enemy->CurrentState().Speed(), 1);
  // Still within the runner's collisionTime of 0.5 seconds, so it is being thrown back.
  EXPECT_LT(CharacterMovement::Instance()->Speed, 0);
  RunFor(2);
  // Attach_2, clip 12, lasts 1.2 seconds, so its last pose is held after it has ended.
  EXPECT_EQ(PoseOf("Enemy"), 12);
}

TEST_F(GameTest, RopeBlocksTheRunnerUntilShotsHaveCutIt) {
  Stage(R"({"template": "@Thing", "name": "Rope", "components": {
    "ClipPlayer": {}, "KezSimpleAnimationPlayer": {"AnimationComponent": ".", "Clips": ["@clips/Rope_Cut"]},
    "RopeObstacle": {"Level": 3, "col": ".", "AnimationPlayer": ".", "animationComponent": "."}}})");
  Shoot("Rope", 2);
  // Two damage leaves one of three levels, so the rope still blocks. TakeEvents then empties the
  // list, so the next check sees only what the cut rope does.
  Touch("Rope");
  EXPECT_THAT(TakeEvents(), ElementsAre("haptic"));

  Shoot("Rope");
  Touch("Rope");
  EXPECT_THAT(TakeEvents(), ElementsAre());
  EXPECT_TRUE(On<ClipPlayer>("Rope")->IsEnabled());
  RunFor(0.25f);
  EXPECT_EQ(PoseOf("Rope"), 14);
  // The cut clip is 1.4 seconds long, so the player is switched off well before its end and the
  // pose stays.
  EXPECT_FALSE(On<ClipPlayer>("Rope")->IsEnabled());
}

TEST_F(GameTest, DetachedRopeBurstsAwayFromItsMiddle) {
  Stage(R"({"template": "@Thing", "name": "Rope",
    "components": {"Rope": {"lineBodies": ["Piece"], "ropeTransform": "Pose", "mCollider": ".", "midPoint": "Middle"}},
    "children": [{"name": "Middle"}, {"name": "Piece", "position": [1, 0, 0], "components": {"Body": {"isKinematic": true}}}]})");
  // The piece lies at x 1 from the middle, so bursting outwards takes it towards larger x.
  On<APP_NAME::Rope>("Rope")->Detach();
  RunFor(0.3f);
  EXPECT_GT(TransformOf("Piece").Position().x, 3);
  EXPECT_FALSE(World::FindObject("Middle"));
  EXPECT_FALSE(On<Collider>("Rope")->IsEnabled());
}

}  // namespace

}  // namespace Kezmo::Ostrane
