/*
 * Measures every shipped level instead of playing it: sizes, distances and speeds are read after
 * one step, and the checks compare them with what the runner can do in the worst case.
 * InEveryLevel launches the levels in turn and calls the test's check in each, so a check finds
 * its objects afresh in the current world.
 */
#include <climits>
#include <vector>

#include "app/launch/all_types.h"
#include "game/cubes/fractal_cube.h"
#include "game/cubes/level_end_manager.h"
#include "game/gates/stack_gates.h"
#include "game/gloves/upgrade_system.h"
#include "game/runner/character_handler.h"
#include "game/runner/character_movement.h"
#include "game/runner/tags.h"
#include "game/shooting/shotter_handler.h"
#include "runtime/physics/collider.h"
#include "runtime/storage/preferences.h"
#include "runtime/world/scenes.h"
#include "tests/support/application_test.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

namespace {

/// The rules of a layout that hold for every way through it, of which a bot only tries one.
class ShippedLevelsTest : public Testing::ApplicationTest {
 protected:
  void SetUp() override { contentFolder = Testing::ShippedContent(); }
  void RegisterTypes(TypeRegistry& types) override { types = Launch::AllTypes(); }

  template <class Check>
  void InEveryLevel(Check check) {
    // Needed for the scene list, which is then copied because the loop launches again.
    Launch();
    for (const SceneInfo& scene : std::vector(Scenes::All())) {
      if (scene.name.find("Level") == scene.name.npos) continue;
      SCOPED_TRACE(scene.name);
      Launch(scene.name);
      Step();
      check();
    }
  }

  // The component's object must hold a collider of its own; the result is used without a check.
  static Bounds BoundsOf(const Component& thing) {
    return thing.GetObject().Find<Collider>()->WorldBounds();
  }

  // The initial speed, because the current one is zero while the level waits on its start screen.
  static float Speed() { return CharacterMovement::Instance()->initialSpeed; }
};

TEST_F(ShippedLevelsTest, EachRowFiresOneGateOnceAndHidesNothingBehindIt) {
  InEveryLevel([] {
    const CharacterHandler& runner = *CharacterHandler::Instance();
    const Vector3 body = BoundsOf(runner).Size();
    // The distance the runner covers while its hitbox is off after a gate: 0.5 s at speed 10 would
    // be 5 units.
    const float untouched = runner.GateTriggerTime * Speed();
    const auto colliders = World::FindEvery<Collider>();

    for (const Ref<Collider>& gate : colliders) {
      if (!IsGate(*gate)) continue;
      const Bounds frame = gate->WorldBounds();
      SCOPED_TRACE(fmt::format("the gate at z = {}", frame.Center().z));
      // The whole body must be past the gate when the hitbox comes back, or the same gate would
      // fire again.
      EXPECT_GT(untouched, frame.Size().z + body.z);

      for (const Ref<Collider>& other : colliders) {
        const Bounds box = other->WorldBounds();
        // Leaves out what ends before the gate or begins beyond that distance. Anything else is
        // passed while the runner cannot be touched, so it may only be another gate of the same
        // row.
        if (other == gate || box.max.z < frame.min.z || box.min.z > frame.min.z + untouched)
          continue;
        const bool isInTheRow = IsGate(*other) && box.min.z <= frame.max.z;
        EXPECT_TRUE(isInTheRow) << other->GetObject().Name() << " stands too close";
        // Of the two differences the larger one is the gap, whichever side the other gate is on: 0
        // to 2 and 3 to 5 give max(1, -5) = 1. It must be wider than the body, or the runner could
        // touch both.
        EXPECT_GT(std::max(box.min.x - frame.max.x, frame.min.x - box.max.x), body.x);
      }
    }
  });
}

TEST_F(ShippedLevelsTest, NoReactionLastsIntoTheFinalStretch) {
  InEveryLevel([] {
    const CharacterHandler& runner = *CharacterHandler::Instance();
    const float finish = BoundsOf(*World::FindAny<FinalPoint>()).min.z;
    for (const Ref<Collider>& thing : World::FindEvery<Collider>()) {
      if (!IsGate(*thing) && !IsObstacle(*thing)) continue;
      const float seconds = IsGate(*thing) ? runner.GateTriggerTime : runner.ObstacleTriggerTime;
      // The reaction starts at the front edge at the earliest. A gate at z = 90 with 0.5 s at
      // speed 10 is over at 95, which has to lie before the finish.
      EXPECT_LT(thing->WorldBounds().min.z + seconds * Speed(), finish)
          << thing->GetObject().Name();
    }
  });
}

TEST_F(ShippedLevelsTest, LastCubeWithstandsTheBestShotsForTwiceTheFinalStretch) {
  Launch();
  // Stored before the levels are launched, so that each one reckons with the highest damage on
  // offer.
  Preferences::SetInt("DamageUpgrade", INT_MAX);
  InEveryLevel([] {
    const ShotterHandler& shooter = *ShotterHandler::Instance();
    // Damage of a shot times the shots fired together, divided by the shortest time between them:
    // 3 * 2 / 0.1 s = 60 a second.
    const float damagePerSecond = UpgradeSystem::Instance()->GetDamageValue() *
                                  std::ssize(shooter.ShootPoints()) / shooter.ShortestPeriod;
    const auto& score = World::FindAny<LevelEndManager>()->Cubes.back();
    FractalCube& cube = *score->GetObject().FindInChildren<FractalCube>();
    const float place = cube.GetTransform().Position().z;
    const float seconds = (place - BoundsOf(*World::FindAny<FinalPoint>()).min.z) / Speed();
    // With 40 units from the finish to the cube at speed 10, the run takes 4 s, so at 60 a second
    // the cube needs a level above 2 * 4 * 60 = 480.
    EXPECT_GT(cube.level, 2 * seconds * damagePerSecond);
  });
}

}  // namespace

}  // namespace Kezmo::Ostrane
