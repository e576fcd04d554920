/*
 * Checks the lines that lead a walker to a target: one through the corners of the planned route
 * and one from the walker to its next point. Two tests use the shipped prefab with real or absent
 * navigation. The others replace the planning with fixed corners, so that the rules for dropping
 * corners, planning again and arriving can be tested with exact distances. On arrival the drawer
 * destroys itself, which the tests see as its reference turning false.
 */
#include <filesystem>

#include "framework/engine/drawing/kez_point_path_drawer.h"
#include "runtime/base/errors.h"
#include "tests/framework/engine/engine_test.h"

namespace Kezmo {
namespace {

/// A drawer whose route is given, and which counts how often it plans.
struct ScriptedDrawer : KezPointPathDrawer {
  NavigationPath CalcPath() override {
    ++planCount;
    return {corners};
  }

  std::vector<Vector3> corners;
  int planCount = 0;
};

class PathDrawerTest : public EngineTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override {
    EngineTest::RegisterTypes(types);
    types.Add<ScriptedDrawer>("tests");
  }

  // KezPointPathDrawer::Create loads its prefab from the content folder, so the shipped one is
  // copied there before a test starts.
  void SetUp() override {
    const std::filesystem::path prefab = "resources/Prefabs/KezPointPathDrawer.json";
    create_directories(contentFolder / prefab.parent_path());
    copy_file(Testing::ShippedContent() / prefab, contentFolder / prefab);
  }

  Ref<ScriptedDrawer> PlayScripted(std::vector<Vector3> corners) {
    Play(R"([{"name": "Walker"},
             {"name": "Target line", "components": {"LineRenderer": {}}},
             {"name": "Path line", "components": {"LineRenderer": {}, "ScriptedDrawer": {
               "targetLine": "/Target line", "pathLine": ".", "toOffset": [0, 0, 10]}}}])");
    const auto drawer = On<ScriptedDrawer>("Path line");
    // The corners must be in place before Initialize, because the first plan may already be made
    // there. The target at z = 20 and the offset of 10 put the place of arrival at z = 30.
    drawer->corners = std::move(corners);
    drawer->Initialize(Walker(), {0, 0, 20});
    return drawer;
  }

  static Ref<Transform> Walker() { return On<Transform>("Walker"); }
  static std::vector<Vector3> Line(const char* name) { return On<LineRenderer>(name)->points; }
};

TEST_F(PathDrawerTest, LeadsRoundAWallAndGoesWhenTheWalkerArrives) {
  // The wall spans x from -12 to 6 and the floor from -12 to 12, so the only way round is on the
  // right. That is why a walker that follows the line has to pass x = 5.
  Play(R"([{"name": "Walker", "position": [0, 0, -8]},
           {"components": {"NavigationSurface": {}, "MeshRenderer": {"mesh": {"parts": [
             {"shape": "Box", "size": [24, 1, 24], "position": [0, -0.5, 0]},
             {"shape": "Box", "size": [18, 3, 1], "position": [-3, 1.5, 0]}]}}}}])");
  const auto drawer = KezPointPathDrawer::Create(Walker(), {0, 0, 8});
  int arrivals = 0;
  drawer->OnReachTarget().Subscribe(Owner::TheRun(), [&] { ++arrivals; });

  float farthestRight = 0;
  for (int frame = 0; frame < 400 && drawer; ++frame) {
    // Point 1 of the target line is the next place to go to. It is read again in each frame
    // because it changes as corners are dropped.
    Walker()->MoveBy(Normalized(Line("Target line")[1] - Walker()->Position()) * 0.1f);
    farthestRight = std::max(farthestRight, Walker()->Position().x);
    Step();
  }
  EXPECT_FALSE(drawer);
  EXPECT_EQ(arrivals, 1);
  EXPECT_GT(farthestRight, 5);
}

TEST_F(PathDrawerTest, WithoutARouteItPointsStraightAtTheTarget) {
  Play(R"([{"name": "Walker"}])");
  KezPointPathDrawer::Create(Walker(), {0, 0, 8});
  // The scene has no navigation surface, so there is no route. The 40 frames leave time for
  // planning again, which must not change the outcome.
  for (const int frames : {0, 40}) {
    Step(frames);
    EXPECT_THAT(Line("Path line"), IsEmpty());
    EXPECT_EQ(Line("Target line")[1], Vector3(0, 0, 8));
  }
  EXPECT_THROW(KezPointPathDrawer::Create(Walker(), {}, "Prefabs/None"), ArgumentError);
}

TEST_F(PathDrawerTest, ACornerGoesWhenItIsCloseOrLeftBehind) {
  // The corner at z = 10 stays at a distance of 1.5 and goes at 0.9. From (9, 0, 16) it is 10.8
  // away, yet it goes too: the walker is then 9.85 from the next corner, less than the 10 between
  // the two corners.
  for (const auto& [position, cornersLeft] :
       {std::pair{Vector3(0, 0, 8.5f), 3}, {{0, 0, 9.1f}, 2}, {{9, 0, 16}, 2}, {{3, 0, 11}, 2}}) {
    PlayScripted({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}});
    Walker()->SetPosition(position);
    Step();
    EXPECT_THAT(Line("Path line"), SizeIs(cornersLeft)) << position.x << ", " << position.z;
  }
}

TEST_F(PathDrawerTest, PlansEveryFifteenthFrameUnlessItsLastCornerIsNear) {
  // Three plans 15 frames apart fit into 43 frames, and a fourth would need 45. What counts is the
  // last corner: at 30 or 6 units the drawer plans again, at 4 it keeps its first plan, and a near
  // corner in the middle changes nothing.
  for (const auto& [corners, planCount] : std::vector<std::pair<std::vector<Vector3>, int>>{
           {{{0, 0, 0}, {0, 0, 3}, {0, 0, 30}}, 3}, {{{0, 0, 6}}, 3}, {{{0, 0, 4}}, 1}}) {
    const auto drawer = PlayScripted(corners);
    Step(43);
    EXPECT_EQ(drawer->planCount, planCount);
    // The path line runs backwards, from the last corner towards the walker.
    EXPECT_EQ(Line("Path line").front(), corners.back());
  }
}

TEST_F(PathDrawerTest, ArrivesWithinTwoUnitsOfTheOffsetTargetWhateverCornersRemain) {
  const auto drawer = PlayScripted({{0, 0, 0}, {50, 0, 0}, {90, 0, 0}});
  // At z = 28 the walker is exactly 2 units from the offset target and the drawer stays. At 28.01
  // it is 1.99 away and the drawer goes, although the corners at x = 50 and 90 were never reached.
  for (const float z : {28.0f, 28.01f}) {
    EXPECT_TRUE(drawer);
    Walker()->SetPosition({0, 0, z});
    Step();
  }
  EXPECT_FALSE(drawer);
}

}  // namespace
}  // namespace Kezmo
