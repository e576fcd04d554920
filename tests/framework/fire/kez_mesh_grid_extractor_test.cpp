/*
 * Checks how meshes become a fire grid, from the extent of their vertices to the list of cells
 * that each mesh covers. Some tests place renderers and run the whole asynchronous build, others
 * call the filling or generating step directly with chosen corners. A slower reference version
 * decides which cells are right, and failures are told by the log, an error or a null grid.
 */
#include "framework/fire/kez_mesh_grid_extractor.h"

#include <cmath>

#include "runtime/base/errors.h"
#include "runtime/flow/worker.h"
#include "runtime/world/assets.h"
#include "tests/framework/fire/grids.h"
#include "tests/framework/fire/reference_fire.h"
#include "tests/support/application_test.h"
#include "tests/support/vector_matchers.h"

namespace Kezmo::Systems::FireSystem {
namespace {

using namespace Runtime;
using namespace Testing;
using namespace ::testing;
using Runtime::Ref;

class GridExtractorTest : public ApplicationTest {
 protected:
  static Ref<MeshRenderer> Place(std::vector<Vector3> vertices, std::vector<int> triangles) {
    const Ref<MeshRenderer> renderer = Make<MeshRenderer>();
    renderer->SetMesh(Assets::Create<Mesh>());
    renderer->GetMesh()->SetGeometry({std::move(vertices), std::move(triangles)});
    return renderer;
  }

  /// Null when the build fails.
  std::shared_ptr<KezGridInfo> Build(std::vector<Ref<MeshRenderer>> meshes, Vector3 origin = {}) {
    Transform& parent = World::CreateObject("Parent")->GetTransform();
    parent.SetPosition(origin);
    std::shared_ptr<KezGridInfo> grid;
    // The callback writes to a local variable, so it must have run before this returns. Waiting
    // finishes the worker's part, and the step lets the result arrive.
    KezMeshGridExtractor(meshes).GenerateGridAsync({}, parent, [&](auto built) { grid = built; });
    Worker::WaitForAll();
    Step();
    return grid;
  }
};

TEST_F(GridExtractorTest, TheExtentDecidesTheCellsAndPositionsGoInHalfSteps) {
  const auto mesh = Place({{0, 0, 0}, {5, 0, 0}, {0, 0, 1}}, {0, 1, 2});
  mesh->GetTransform().SetLocalScale({2, 1, 1});
  mesh->GetTransform().SetPosition({3, 0, 0});
  const auto grid = Build({mesh}, {1, 2, 0});

  // The scale doubles the width, so the mesh spans x 3 to 13. Even the flat y axis gets one layer
  // of cells.
  EXPECT_EQ(grid->Lengths(), Vector3Int(20, 1, 3));
  EXPECT_EQ(grid->CellSize, Vector3(11.0f / 21, 1, 2.0f / 3));
  // Positions are relative to the parent: x is 3 - 1 and y is 0 - 2. They advance by 0.5 and not
  // by the cell size, so the twentieth is 2 + 19 * 0.5 = 11.5.
  EXPECT_EQ(grid->Positions.front(), Vector3(2, -2, 0));
  EXPECT_EQ(grid->Positions.back(), Vector3(11.5, -2, 1));
  EXPECT_THAT(Plain(grid->HitPoint), Each(50));
  EXPECT_THAT(Plain(grid->LifeTime), Each(100));
  EXPECT_NO_THROW(grid->Validate());
}

TEST_F(GridExtractorTest, SamplesShrinkTowardsTheOriginAndEachMeshListsACellOnce) {
  const auto grid = ColdGrid({5, 5, 5}, [](Vector3Int) { return false; });
  const Vector3 corner(3, 0, 4);
  // Mesh 1 comes twice and out of order: the mapping keeps the order of first appearance, and the
  // second fill adds no cell.
  for (const int mesh : {1, 0, 1}) {
    KezMeshGridExtractor::FillGrid(*grid, corner, corner, corner, mesh);
  }
  grid->EndInitialization();

  // A sample at (3, 0, 4) lands one cell lower on x and z, while 0 stays 0.
  const int cell = grid->IndexOf(2, 0, 3);
  EXPECT_THAT(grid->MeshToNodeMapping(),
              ElementsAre(FieldsAre(1, ElementsAre(cell)), FieldsAre(0, ElementsAre(cell))));
  EXPECT_THAT(grid->FlammableIndexes, ElementsAre(cell));
  // The cells of an axis run from 0 to 4, so a corner at y 5 is an error and isn't pulled back in.
  EXPECT_THROW(KezMeshGridExtractor::FillGrid(*grid, corner, corner, {0, 5, 0}, 0),
               ArgumentOutOfRangeError);
}

TEST_F(GridExtractorTest, FillsTheSameCellsInTheSameOrderAsThePlainWay) {
  // Near cell 100 a sample is a whole number but for rounding, so the last bit picks its cell.
  std::vector<Ref<MeshRenderer>> meshes;
  // The second mesh lies wholly near the far end, where rounding matters most.
  for (const float from : {0.0f, 49.0f}) {
    std::vector<Vector3> vertices(12);
    for (Vector3& vertex : vertices) {
      vertex = {Random::Range(from, 52.0f), Random::Range(0.0f, 3.0f), Random::Range(0.0f, 2.0f)};
    }
    std::vector<int> triangles(3 * 40);
    for (int& index : triangles) index = Random::Range(0, 12);
    // The same triangle three more times, once wound the other way, so repeats are sure to occur
    // among the random ones.
    for (const int index : {0, 1, 2, 0, 1, 2, 2, 1, 0}) triangles.push_back(index);
    vertices[0].x = from;
    meshes.push_back(Place(vertices, triangles));
  }
  // Triangles smaller than a cell are the ones that may be skipped.
  const Geometry ball =
      MeshPart{.shape = Shape::Sphere, .size = Vector3(1.5f), .segments = 20}.Build(Detail::Fine);
  meshes.push_back(Place(ball.vertices, ball.triangles));

  const auto grid = Build(meshes);
  ASSERT_THAT(grid->MeshToNodeMapping(), SizeIs(3));
  for (const auto& [index, cells] : grid->MeshToNodeMapping()) {
    const Ref<Mesh> mesh = meshes[index]->GetMesh();
    // Comparing whole lists checks the order of the cells too, not just which ones there are.
    EXPECT_EQ(cells, ReferenceFire::Fill(*grid, mesh->Vertices(), mesh->Triangles()));
  }
}

TEST_F(GridExtractorTest, AnExtentThatNoGridHoldsIsALoggedFailure) {
  // Three ways to be too big: 2000 units in half steps make some 4000 cells an axis, more in all
  // than an int can count; 1e12 is too much for one axis; and twice 3e38 overflows a float.
  for (const float extent : {1000.0f, 1e12f, 3e38f}) {
    EXPECT_FALSE(Build({Place({Vector3(-extent), {}, Vector3(extent)}, {0, 1, 2})})) << extent;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("fire grid")));
  }
}

TEST_F(GridExtractorTest, AVertexWithoutACellIsLoggedAndATriangleWithoutAVertexEndsTheBuild) {
  const auto generate = [](std::vector<int> triangles) {
    return KezMeshGridExtractor::GenerateGrid({{{0, 0, 0}, {3, 4, 5}, {NAN, 0, 0}}}, {triangles},
                                              {}, {}, {4, 5, 6}, 0.5f);
  };
  // Vertex 2 has no place because of its NaN. It is logged, and the triangle made of it fills cell
  // 0.
  EXPECT_THAT(generate({2, 2, 2}).CellsOfMesh(0), ElementsAre(0));
  // There are three vertices, so index 3 is one past the last.
  EXPECT_THROW(generate({0, 1, 3}), IndexOutOfRangeError);
  // The ending fits the last cell on each axis, one less than the lengths 4, 5 and 6.
  EXPECT_THAT(TakeErrors(), AllOf(SizeIs(2), Each(EndsWith("3-4-5"))));
}

}  // namespace
}  // namespace Kezmo::Systems::FireSystem
