/*
 * Runs the Arena scene from the shipped content with the full set of types and watches its agents.
 * One test lets them walk for a long time and collects the targets they reach, the other places
 * guard and player by hand and reads the alarm from a renderer's colour.
 */
#include <map>
#include <set>

#include "app/launch/all_types.h"
#include "framework/ai/kez_ai_target_controller.h"
#include "framework/ai/kez_ai_target_point.h"
#include "runtime/graphics/renderers/mesh_renderer.h"
#include "runtime/navigation/navigation.h"
#include "tests/support/application_test.h"

namespace Samples {
namespace {

using namespace Runtime;

class ArenaTest : public Testing::ApplicationTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override { types = ::Launch::AllTypes(); }

  void SetUp() override {
    // The folder has to be set before Launch, which hands it to the Application.
    contentFolder = Testing::ShippedContent();
    Launch("Arena");
    Step();
  }

  static Vector3 PlaceOf(std::string_view name) { return On<Transform>(name)->Position(); }
};

TEST_F(ArenaTest, AgentsReachTheirTargetsAndKeepOutOfTheWallsAtAnyFrameRate) {
  const std::size_t padCount = World::FindEvery<Kezmo::AI::KezAITargetPoint>().size();
  // A coarse and a fine frame time. The second round goes on from where the agents stood at the
  // end of the first, with fresh sets.
  for (const float frame : {0.1f, 1 / 144.0f}) {
    SCOPED_TRACE(frame);
    std::map<std::string, std::set<int>> reached;
    for (float seconds = 0; seconds < 150; seconds += frame) {
      Step(1, frame);
      for (const char* agent : {"Wanderer", "Guard", "Sneak"}) {
        // An agent farther than 0.25 from any navigable point ends the test at once.
        ASSERT_TRUE(Navigation::NearestPoint(PlaceOf(agent), 0.25f)) << agent;
        const auto target = On<Kezmo::AI::IKezAITargetController>(agent)->Target();
        if (target && glm::distance(target->Position(), PlaceOf(agent)) < 1.6f) {
          // The set keeps one entry per target, so staying near a target for many frames counts
          // once.
          reached[agent].insert(target->InstanceId());
        }
      }
    }
    EXPECT_GT(reached["Wanderer"].size(), padCount / 2);
    EXPECT_EQ(reached["Guard"].size(), padCount);
    EXPECT_EQ(reached["Sneak"].size(), 1u);
  }
}

TEST_F(ArenaTest, TheGuardIsAlarmedOnlyWhenNoWallHidesThePlayer) {
  const Color calm = On<MeshRenderer>("Sight")->color;
  // The guard looks along +z. At x = 0 a wall stands between the two.
  for (const auto& [x, isSeen] : {std::pair{0.0f, false}, {4.5f, true}}) {
    On<Transform>("Player")->SetPosition({x, 0, -2.5f});
    // The guard is put back before every frame, so that its own movement cannot change the line of
    // sight. It stands 3.5 behind the player and faces it.
    for (int frame = 0; frame < 4; ++frame) {
      On<Transform>("Guard")->SetPosition({x, 0, -6});
      On<Transform>("Guard")->SetEulerAngles({});
      Step();
    }
    EXPECT_EQ(On<MeshRenderer>("Sight")->color != calm, isSeen) << x;
  }
}

}  // namespace
}  // namespace Samples
