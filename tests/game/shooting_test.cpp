/*
 * Checks shooting by staging an armed ShotterHandler, stepping the world and looking at the shots,
 * targets and sparks that are left. Firing periods are read through ShotsWithin, which consumes
 * the shots it reports, so successive calls carry on along one timeline. The last test launches
 * over content files it has written itself and compares two lists of directions.
 */
#include "game/obstacles/rope_obstacle.h"
#include "game/shooting/bullet_movement.h"
#include "game/shooting/shoot_point.h"
#include "game/shooting/shotter_handler.h"
#include "tests/game/game_test.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

namespace {

using ::testing::ElementsAre;

class ShootingTest : public GameTest {
 protected:
  static constexpr char kArmed[] = R"("ShotterHandler": {"ShootPoints": ["Right", "Left"]})";

  /// The frames from now in which a shot appears, negative for a mirrored one.
  std::vector<int> ShotsWithin(int frames) {
    std::vector<int> shots;
    for (int frame = 1; frame <= frames; ++frame) {
      Step();
      for (const Ref<BulletMovement>& shot : World::FindEvery<BulletMovement>()) {
        shots.push_back(shot->GetTransform().LocalScale().x < 0 ? -frame : frame);
        // Destroying the shot keeps it from being counted again in the next frame.
        shot->GetObject().Destroy();
      }
    }
    return shots;
  }
};

TEST_F(ShootingTest, EachPointFiresOnItsOwnPeriod) {
  Stage("", kArmed);
  // The numbers fit 0.02 s a frame: 25 frames are 0.5 s for the right point, and 30 are 0.6 s for
  // the left, which waits 0.1 s longer.
  EXPECT_THAT(ShotsWithin(60), ElementsAre(25, -30, 50, -60));

  ShotterHandler::Instance()->SpawnDelay().SetValue(0.5f);
  // The right timer ran on through the assignment: its third shot is due at frame 75, which is 15
  // frames after the 60 already stepped.
  EXPECT_THAT(ShotsWithin(20), ElementsAre(15)) << "an equal delay restarts nothing";

  ShotterHandler::Instance()->SpawnDelay().SetValue(-0.1f);
  EXPECT_THAT(ShotsWithin(15), ElementsAre(8, -8, 15, -15)) << "every 0.15 s from 0 down";

  ShotterHandler::Instance()->ShortestPeriod = 0.08f;
  ShotterHandler::Instance()->SpawnDelay().SetValue(0.001f);
  // The right point is held at 0.08 s, or 4 frames. The left asks for 0.101 s, just over 5 frames,
  // so it fires on the 6th.
  EXPECT_THAT(ShotsWithin(9), ElementsAre(4, -6, 8)) << "never faster than the shortest period";
}

// A hit takes 2 from the 9 of Near, and Far stays at 9 because the shot ends at its first target.
// The row with 0.1 s frames would catch a shot that steps over a target between two frames.
TEST_F(ShootingTest, ShotDealsTheBoughtDamageOnceToTheFirstTargetWithinItsRange) {
  struct Case {
    float lifetime;
    float secondsPerFrame;
    float left;
  };
  for (const auto& [lifetime, secondsPerFrame, left] :
       {Case{1, 0.02f, 7}, {1, 0.1f, 7}, {0.2f, 0.02f, 9}}) {
    SCOPED_TRACE(fmt::format("{} s at {} s a frame", lifetime, secondsPerFrame));
    Stage(R"({"template": "@Thing", "name": "Unmasked", "layer": "Water", "position": [1, 0, 5]},
             {"template": "@Thing", "name": "Near", "position": [1, 0, 10], "components": {"RopeObstacle": {"Level": 9}}},
             {"template": "@Thing", "name": "Far", "position": [1, 0, 12], "components": {"RopeObstacle": {"Level": 9}}})",
          kArmed);
    ShotterHandler& shooter = *ShotterHandler::Instance();
    shooter.DestroyTime().SetValue(lifetime);
    shooter.Spawn(0);
    shooter.StopSpawn();
    // The shot is already out, so this must not prolong it: the one with 0.2 s still has to be
    // gone after 1.3 s.
    shooter.DestroyTime().SetValue(5);

    RunFor(1.3f, secondsPerFrame);
    EXPECT_EQ(On<RopeObstacle>("Near")->Level, left);
    EXPECT_EQ(On<RopeObstacle>("Far")->Level, 9);
    EXPECT_EQ(CountOf("Spark"), left < 9 ? 1 : 0);
    EXPECT_EQ(CountOf("Shot"), 0);
  }
}

TEST_F(ShootingTest, DirectionsAreSortedIntoFlightsAndMuzzlesByName) {
  for (const std::string name : {"KezUp", "Mirror"}) {
    // Both files hold the same type, so nothing but the name can decide which list a direction
    // joins.
    WriteContent("resources/Data/Movement/Direction/" + name,
                 R"({"type": "KezMovementDirection"})");
  }
  Launch();
  const auto names = [](auto directions) {
    std::string joined;
    for (const auto& direction : directions) joined += direction->Name();
    return joined;
  };
  EXPECT_EQ(names(BulletMovement::LoadMovementDirections()), "KezUp");
  EXPECT_EQ(names(ShootPoint::LoadMovementDirections()), "Mirror");
}

}  // namespace

}  // namespace Kezmo::Ostrane
