/*
 * Covers meshes built along a line of points, debug drawers and tables of fixed names and numbers.
 * Meshes are checked vertex by vertex, while the drawers are judged by how many triangles a frame
 * gains over a scene in which they have nothing to show. The tables are compared with the content
 * that ships with the application, so the last test swaps the content folder.
 */
#include "runtime/graphics/drawing.h"

#include "framework/engine/drawing/kez_mesh_generator.h"
#include "framework/engine/gizmos/kez_gizmos_drawers.h"
#include "framework/engine/hard_coded/kez_assets.h"
#include "framework/engine/hard_coded/kez_layers.h"
#include "runtime/base/errors.h"
#include "runtime/graphics/debug_shapes.h"
#include "tests/framework/engine/engine_test.h"

namespace Kezmo {
namespace {

class MeshGeneratorTest : public EngineTest {
 protected:
  Drawing::Model::KezMeshGeneratorMeshData Generate(const std::vector<Vector2>& points) {
    Drawing::Model::KezMeshGeneratorMeshData result;
    const auto generator = Make<Drawing::KezMeshGenerator>();
    // The mesh arrives through the event alone, so the subscription must exist before Generate
    // runs, and the data must have been sent by the time that call returns.
    generator->OnMeshGenerated().Subscribe(generator, [&](const auto& data) { result = data; });
    generator->Generate(points);
    return result;
  }
};

TEST_F(MeshGeneratorTest, ABoxIsClosedFacesOutwardsAndLiesToTheLeftOfItsLine) {
  const auto [rightMost, mesh] = Generate({{3, 1}, {1, 1}});
  // The largest x, although it belongs to the first point here.
  EXPECT_EQ(rightMost, 3);
  ASSERT_THAT(mesh.vertices, SizeIs(8));
  // The line runs towards smaller x, so its left side is below it and the thickness of 0.1 takes y
  // from 1 to 0.9. The last corner is the end of the line.
  const Vector2 corners[] = {{3, 1}, {3, 0.9f}, {1, 0.9f}, {1, 1}};
  for (int corner = 0; corner < 4; ++corner) {
    EXPECT_THAT(mesh.vertices[corner + 4], IsAt(corners[corner].x, corners[corner].y, 0.75f));
    EXPECT_LE(glm::distance(mesh.vertices[corner], Vector3(corners[corner], 0.975f)), 0.0251f);
  }

  // Six faces of two triangles with three indices each.
  ASSERT_THAT(mesh.triangles, SizeIs(36));
  for (int first = 0; first < 36; first += 3) {
    const auto at = [&, &mesh = mesh](int step) {
      return mesh.vertices[mesh.triangles[first + step]];
    };
    const Vector3 normal = glm::cross(at(1) - at(0), at(2) - at(0));
    // The point subtracted lies inside the box, so a positive product means that the triangle
    // faces away from the inside.
    EXPECT_GT(glm::dot(normal, at(0) - Vector3(2, 0.95f, 0.85f)), 0) << first;
  }
}

TEST_F(MeshGeneratorTest, ALineIsCutWhereItsSlopeChanges) {
  using Points = std::vector<Vector2>;
  // The slight bend in the first row does not cut the line. The next rows, a vertical line and two
  // equal points, have no usable slope and must still give one box each.
  for (const auto& [points, ends] : std::vector<std::pair<Points, Points>>{
           {{{0, 0}, {1, 1}, {2, 2.1f}, {3, 3}}, {{3, 3}}},
           {{{1, 0}, {1, 1}, {1, 5}}, {{1, 5}}},
           {{{2, 2}, {2, 2}}, {{2, 2}}},
           // The second run keeps the slope of 1 that broke the first, so it breaks at once too.
           {{{0, 0}, {1, 0}, {2, 2}, {3, 4}}, {{1, 0}, {2, 2}, {3, 4}}}}) {
    const Geometry mesh = Generate(points).Mesh;
    Points found;
    // Each box has 8 vertices, and its last one is the end point of its piece of line, so these
    // ends show where the cuts fell.
    for (std::size_t end = 7; end < mesh.vertices.size(); end += 8) {
      found.emplace_back(mesh.vertices[end]);
    }
    EXPECT_EQ(found, ends);
    // Fails if the indices of later boxes are not moved on by 8 for each box before them.
    EXPECT_EQ(mesh.triangles.back(), std::ssize(mesh.vertices) - 1);
  }
  EXPECT_THROW(Generate({{1, 1}}), ArgumentError);
}

using GizmosTest = EngineTest;

TEST_F(GizmosTest, TheTwoFlagsChooseWhichHookDraws) {
  for (const auto& [draws, whenSelected] :
       {std::pair{true, true}, {true, false}, {false, true}, {false, false}}) {
    for (const bool selected : {false, true}) {
      const auto sphere = Make<Gizmos::KezSphereGizmosDrawer>();
      sphere->IsDrawGizmos = draws;
      sphere->IsDrawGizmosWhenSelected = whenSelected;
      sphere->Radius = 1;
      sphere->Center = kUp;
      selected ? sphere->OnDrawDebugSelected() : sphere->OnDrawDebug();
      // Drawing sets the centre from kUp to zero, which serves as the sign that it happened. Of
      // the eight cases two draw: both flags with the selected hook, and the first flag alone with
      // the plain hook.
      EXPECT_EQ(sphere->Center == Vector3(), draws && selected == whenSelected);
    }
  }
}

TEST_F(GizmosTest, EachDrawerDrawsOnlyWhenItHasSomethingToShow) {
  const auto triangles = [] {
    DebugShapes::SetEnabled(true);
    return Runtime::Drawing::Gather().TriangleCount();
  };
  const auto play = [this](const std::string& components) {
    Play(R"([{"position": [0, 0, -9], "components": {"Camera": {}}},
             {"name": "It", "components": {)" +
         components + "}}]");
  };
  play(R"("KezSphereGizmosDrawer": {}, "KezLineDrawerOnPositionsGizmos": {},
          "KezBoxColliderBoundsCenterGizmos": {}, "KezLastPositionsLineGizmosDrawer": {})");
  // The drawers are there but have no radius, positions or collider, so this count is the baseline
  // for what follows.
  const int none = triangles();
  On<Gizmos::KezLastPositionsLineGizmosDrawer>("It")->LastPositions = {kUp, kRight};
  const int line = triangles() - none;
  // Stops the test here, because the counts below are multiples of this one and would mean nothing
  // if it were 0.
  ASSERT_GT(line, 0);
  On<Gizmos::KezLastPositionsLineGizmosDrawer>("It")->LastPositions.push_back(-kUp);
  // Three positions are joined by two lines.
  EXPECT_EQ(triangles() - none, 2 * line);

  play(R"("KezLineDrawerOnPositionsGizmos": {"positions": [[0, 0, 0], [1, 0, 0]]},
          "BoxCollider": {}, "KezBoxColliderBoundsCenterGizmos": {"boxCollider": "."})");
  // The baseline of the first scene still applies, since play sets up the same camera and object
  // each time.
  EXPECT_EQ(triangles() - none, 3 * line);
  play(R"("KezSphereGizmosDrawer": {"radius": 1})");
  EXPECT_GT(triangles() - none, 8 * line);
}

using HardCodedTest = EngineTest;

TEST_F(HardCodedTest, TheTablesAgreeWithTheShippedContent) {
  using namespace HardCodeds;
  // Set before Launch, so that the new run starts from the shipped content and its settings.
  contentFolder = Testing::ShippedContent();
  Launch();
  const auto& layers = application->Settings().layers;
  for (const auto& [name, mask] : {std::pair{"Default", KezLayerMasks::Default},
                                   {"TransparentFX", KezLayerMasks::TransparentFX},
                                   {"IgnoreRaycast", KezLayerMasks::IgnoreRaycast},
                                   {"Water", KezLayerMasks::Water},
                                   {"UI", KezLayerMasks::UI}}) {
    // Checked first because the next line dereferences the result, which an unknown layer would
    // leave empty.
    ASSERT_TRUE(layers.Find(name)) << name;
    // The settings hold a layer's index and the table its bit, so an index of 4 would need a mask
    // of 16.
    EXPECT_EQ(1 << *layers.Find(name), mask) << name;
  }
  EXPECT_TRUE(
      exists(contentFolder / "resources" / KezAssets::Prefabs.Get("KezPointPathDrawer.json")));
}

}  // namespace
}  // namespace Kezmo
