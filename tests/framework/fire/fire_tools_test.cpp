/*
 * Checks the tools around the fire grid: the setters that choose where a fire starts, the
 * extinguisher, the testers driven by mouse and keyboard, and the drawer of debug shapes. The
 * setters work in an empty world. The others open the house of FireTest and swap its grid for a
 * row of unit cells, so cell 0 lies at the house's x = 10 and the next ones follow to the right.
 * Their effects are read from the hit points, the log or the gathered geometry.
 */
#include <cmath>
#include <map>
#include <set>

#include "framework/fire/debug/kez_grid_info_gizmos_drawer.h"
#include "framework/fire/extinguish/kez_raycast_fire_extinguish.h"
#include "framework/fire/initialization/kez_fire_start_position_setter.h"
#include "runtime/graphics/cameras/camera.h"
#include "runtime/graphics/debug_shapes.h"
#include "runtime/graphics/drawing.h"
#include "runtime/graphics/renderers/mesh_renderer.h"
#include "runtime/input/input_queue.h"
#include "runtime/physics/box_collider.h"
#include "runtime/world/assets.h"
#include "tests/framework/fire/fire_test.h"

namespace Kezmo::Systems::FireSystem {
namespace {

using namespace Runtime;
using namespace Testing;
using namespace ::testing;
using namespace Initialization;

class FireToolsTest : public FireTest {
 protected:
  /// The colour that each cell of a row is drawn in last, and whether it is filled.
  static std::map<int, std::pair<Color, bool>> DrawnRow() {
    std::map<int, std::pair<Color, bool>> cells;
    const DrawList list = Drawing::Gather();
    if (list.transparent.empty()) return cells;
    // The debug shapes are expected in the last transparent draw, with all boxes in one geometry.
    const Geometry& shapes = *std::get<MeshDraw>(list.transparent.back()).geometry;
    for (std::size_t at = 0; at < shapes.vertices.size(); ++at) {
      // The house stands at x = 10, so rounding x - 10 gives the cell as long as a box reaches
      // less than half a unit from its centre. Boxes of unit size would put their corners on the
      // border between two cells.
      auto& [color, isFilled] = cells[static_cast<int>(std::round(shapes.vertices[at].x - 10))];
      // Solid boxes are shaded, so only the wires have the very colour.
      isFilled |= shapes.normals[at] == kUp;
      // The last vertex wins, which gives the wire's colour only because a cell's wire comes after
      // its solid box.
      color = shapes.colors[at];
    }
    return cells;
  }
};

TEST_F(FireToolsTest, TheNearestColliderGivesTheNearestPointOfItsBox) {
  Launch();
  Make<BoxCollider>()->GetTransform().SetPosition({0, 5, 0});
  Make<BoxCollider>();
  const auto setter = Make<KezNearestColliderFireStartPositionSetter>();
  // A point inside a box is its own nearest point. The box at the origin ends at x = 0.5 and the
  // other one at y = 5.5. From x = 200 nothing is in range, so the previous result stays and a
  // warning is logged.
  for (auto [from, found] : {std::pair{Vector3(0.1, 0, 0), Vector3(0.1, 0, 0)},
                             {Vector3(0.75, 0.2, 0), Vector3(0.5, 0.2, 0)},
                             {Vector3(0, 90, 0), Vector3(0, 5.5, 0)},
                             {Vector3(200, 0, 0), Vector3(0, 5.5, 0)}}) {
    setter->GetTransform().SetPosition(from);
    setter->Execute();
    EXPECT_THAT(setter->FireStartPosition(), IsAt(found.x, found.y, found.z));
  }
  EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(HasSubstr("within 100 units")));
}

TEST_F(FireToolsTest, ARandomVertexIsWhereItsOwnMeshHasIt) {
  Launch();
  const auto setter = Make<KezRandomMeshFilterFireStartPositionSetter>();
  // The two calls meet different kinds of nothing: first there is no mesh below the setter, then
  // there is one without vertices. Both log the same message.
  setter->Execute();
  const auto renderer = World::CreateObject("Child", setter->GetTransform())->Add<MeshRenderer>();
  renderer->SetMesh(Assets::Create<Mesh>());
  renderer->GetMesh()->SetGeometry({});
  setter->Execute();
  EXPECT_THAT(TakeLog(Log::Level::Info), AllOf(SizeIs(2), Each(HasSubstr("Didn't found any"))));

  // The mesh has its vertices at x = 0, 1 and 2, so results of 10 to 12 show that the child's own
  // transform is applied and not that of the setter.
  renderer->GetTransform().SetPosition({10, 0, 0});
  renderer->GetMesh()->SetGeometry({{{0, 0, 0}, {1, 0, 0}, {2, 1, 0}}, {0, 1, 2}});
  std::set<float> picked;
  // With three equally likely vertices, 30 rounds leave one out about once in 60,000 runs.
  for (int round = 0; round < 30; ++round) {
    setter->Execute();
    picked.insert(setter->FireStartPosition().x);
  }
  EXPECT_THAT(picked, ElementsAre(10, 11, 12));
}

TEST_F(FireToolsTest, TheExtinguisherCoolsWhatItHitsInEveryPhysicsStep) {
  KezGridInfo& grid = OpenWithRow(2);
  // The radius of 1 reaches from cell 0 to cell 1, which starts to burn at -25.
  grid.FireLocalPosition({}, 1);
  const auto extinguisher = Make<Extinguish::KezRaycastFireExtinguish>();
  // The wall's front is at z = -0.5, so it is 100.5 units from the first place and 99.5 from the
  // second. Only the second is within reach, and ten frames there raise the hit points by 1.5.
  for (auto [distance, hitPoint] : {std::pair{101, -25.0f}, {100, -23.5f}}) {
    extinguisher->GetTransform().SetPosition({11, 0.1, -distance});
    Step(10);
    EXPECT_NEAR(grid.HitPoint[1], hitPoint, 1e-3f) << distance;
  }
}

TEST_F(FireToolsTest, ClicksWithControlLightAndCoolAndTheDamageIsLogged) {
  KezGridInfo& grid = OpenWithRow(4, R"(, "KezFireCreatorTester": {"isEnabled": true},
                                          "KezFireDamageTester": {})");
  const auto camera = Make<Camera>();
  camera->GetTransform().SetPosition({10, 0, -10});
  // The pointer is put over a point on the front of the wall, close to the middle of cell 0.
  InputQueue::Move(0, camera->WorldToScreen({10.1, 0.2, -0.5}));
  const auto click = [&](std::vector<MouseButton> buttons) {
    // Press and release get a frame each, so that the testers can see both.
    for (const bool down : {true, false}) {
      for (const MouseButton button : buttons) InputQueue::SetButton(button, down);
      Step();
    }
    return Plain(grid.HitPoint);
  };

  EXPECT_THAT(click({MouseButton::Left}), Each(50));
  EXPECT_THAT(TakeLog(Log::Level::Info), IsEmpty());
  // Control stays down for the rest of the test. Without it the click before lit nothing.
  InputQueue::SetKey(Key::LeftControl, true);
  EXPECT_THAT(click({MouseButton::Left}), ElementsAre(-25, -25, 50, 50));
  EXPECT_THAT(TakeLog(Log::Level::Info), Contains(EndsWith("Damage: 45")));
  // With both buttons the cooling has the last word: 25 is 50 above the -25 of a burning cell.
  EXPECT_EQ(click({MouseButton::Left, MouseButton::Right})[0], 25);
}

TEST_F(FireToolsTest, TheDrawerShowsTheFirstModeThatIsOn) {
  KezGridInfo& grid = OpenWithRow(5, R"(, "KezGridInfoGizmosDrawer": {})");
  // Boxes of half a unit keep clear of their neighbours, as DrawnRow needs.
  grid.CellSize = Vector3(0.5f);
  grid.HitPoint[0] = -15;
  grid.Flammable[4] = false;
  grid.EndInitialization();
  Make<Camera>()->GetTransform().SetPosition({12, 0, -10});
  DebugShapes::SetEnabled(true);
  const auto drawer = On<Gizmos::KezGridInfoGizmosDrawer>("House");
  const auto filled = [](int cell, Color color) { return Pair(cell, Pair(color, true)); };
  const auto wire = [](int cell, Color color) { return Pair(cell, Pair(color, false)); };
  // Orange is halfway between red and the yellow below, for a burning cell at -15. Cell 1 is still
  // at 50 and gets the full yellow.
  const auto orange = filled(0, {1, 235 / 255.0f / 2, 2 / 255.0f});
  const auto yellow = filled(1, {1, 235 / 255.0f, 4 / 255.0f});

  EXPECT_THAT(DrawnRow(), IsEmpty());
  // The flags stay on as the test goes on, so each step also proves that the newly set mode comes
  // before the earlier ones.
  drawer->isDrawSpreadMap = true;
  EXPECT_THAT(DrawnRow(), ElementsAre(orange, yellow));
  drawer->isDrawAllSpreadMap = true;
  // Cell 4 is not flammable and stays out of the spread map, even when all of it is drawn.
  EXPECT_THAT(DrawnRow(),
              ElementsAre(orange, yellow, wire(2, Colors::kGreen), wire(3, Colors::kGreen)));
  drawer->isDrawFlammables = true;
  EXPECT_THAT(DrawnRow(), ElementsAre(_, _, _, filled(3, Colors::kRed), wire(4, Colors::kWhite)));
  drawer->isDrawBorders = true;
  EXPECT_THAT(DrawnRow(), Contains(filled(4, Colors::kRed)));
}

}  // namespace
}  // namespace Kezmo::Systems::FireSystem
