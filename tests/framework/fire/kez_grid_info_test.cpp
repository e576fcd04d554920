/*
 * Checks the arithmetic of the grid on its own: turning positions into cells, lighting and cooling
 * around a point, and what completing a grid derives from its cells. The cells are unit sized in
 * most tests, so a position doubles as a cell number and the expected values can be worked out by
 * hand.
 */
#include <algorithm>
#include <cmath>

#include "runtime/base/errors.h"
#include "tests/framework/fire/grids.h"
#include "tests/support/application_test.h"
#include "tests/support/vector_matchers.h"

namespace Kezmo::Systems::FireSystem::Model {
namespace {

using namespace Runtime;
using namespace Testing;
using namespace ::testing;

using GridInfoTest = ApplicationTest;

TEST_F(GridInfoTest, ACoordinateIsTheNearestCellWithHalvesToEvenAndStaysInTheGrid) {
  // The minimum is 1 and a cell 0.5 wide: 2.25 gives 2.5 and goes to 2, 2.75 gives 3.5 and goes to
  // 4. Values outside are held at 0 or 7.
  for (auto [value, cell] : {std::pair{-9.0f, 0}, {2.25f, 2}, {2.75f, 4}, {2.3f, 3}, {99.0f, 7}}) {
    EXPECT_EQ(KezGridInfo::GetIndex(value, 1, 0.5f, 7), cell) << value;
  }
  // What no int can hold is refused instead of being held at a face.
  for (const float value : {NAN, INFINITY, 3e9f, -3e9f}) {
    EXPECT_THROW(KezGridInfo::GetIndex(value, 0, 1, 7), ArgumentOutOfRangeError) << value;
  }
  // x runs fastest, then y, then z. The 99 is held at 4, the last z, which makes index 55.
  EXPECT_EQ(ColdGrid({3, 4, 5})->GetGridIndexOfLocalPosition({1, 2, 99}), 1 + 3 * (2 + 4 * 4));
}

TEST_F(GridInfoTest, IgnitionStopsAtTheFaces) {
  // The cube around the cell is cut off where the grid ends: 2 * 2 * 2 in the corner, 3 * 2 * 3 on
  // a face, and 4 * 5 * 5 where range 2 reaches past x 6.
  for (auto [position, range, count] : {std::tuple{Vector3(0, 0, 0), 1, 8},
                                        {Vector3(3, 0, 3), 1, 18},
                                        {Vector3(3, 3, 3), 1, 27},
                                        {Vector3(5, 3, 3), 2, 100}}) {
    // Nothing is flammable here, as lighting sets the hit points regardless.
    const auto grid = ColdGrid({7, 7, 7}, [](Vector3Int) { return false; });
    grid->FireLocalPosition(position, range);
    EXPECT_EQ(std::ranges::count(Plain(grid->HitPoint), -25), count);
  }
}

TEST_F(GridInfoTest, APositionIsOnFireNextToACellBelowZeroWhateverTheRadius) {
  const auto grid = ColdGrid({5, 1, 1});
  grid->HitPoint[0] = -1;
  grid->HitPoint[3] = 0;
  EXPECT_TRUE(grid->CheckLocalPositionIsOnFire({1, 0, 0}, 0));
  // Cell 3 is next to it but at exactly 0, and cell 0 is burning but two away; the radius of 9
  // doesn't bring it in.
  EXPECT_FALSE(grid->CheckLocalPositionIsOnFire({2, 0, 0}, 9));
}

TEST_F(GridInfoTest, CoolingFadesWithDistanceAndNeverPassesColdOrAFace) {
  const auto grid = ColdGrid({4, 2, 1});
  grid->FireLocalPosition({}, 9);
  grid->CoolWorldPosition({3, 0, 0}, 8, 2);
  // The 8 fades by 2 for each unit of distance: cell 2 gains 6, and the one diagonal to the centre
  // 8 - 2 * 1.41, about 5.17. The cells at x 0 lie beyond the range of 2 and keep their -25.
  EXPECT_THAT(Plain(grid->HitPoint),
              Pointwise(FloatNear(0.01f),
                        {-25.0f, -21.0f, -19.0f, -17.0f, -25.0f, -21.47f, -19.83f, -19.0f}));
  grid->CoolWorldPosition({0, 0, 0}, 5, 0);
  EXPECT_EQ(grid->HitPoint[0], -20);
  grid->CoolWorldPosition({0, 0, 0}, 500, 7);
  EXPECT_THAT(Plain(grid->HitPoint), Each(50));
}

TEST_F(GridInfoTest, CompletionFindsTheBordersWarmsUnsetCellsAndHasAnAmountForEveryMesh) {
  KezGridInfo grid;
  grid.InitializeDimensions(3, 3, 3);
  grid.SetFlammable(1, 0, 0, true);
  grid.SetFlammable(2, 0, 0, true);
  grid.HitPoint[2] = -1;
  for (int mesh = 0; mesh < 4; ++mesh) grid.CellsOfMesh(mesh) = {1};
  grid.EndInitialization();

  EXPECT_THAT(grid.FlammableIndexesHashSet, UnorderedElementsAre(1, 2));
  // A flammable cell left at 0 would count as burning, so it gets 50. The -1 was set on purpose
  // and stays, and cell 0 isn't flammable.
  EXPECT_EQ(Vector3(grid.HitPoint[0], grid.HitPoint[1], grid.HitPoint[2]), Vector3(0, 50, -1));
  // Of 27 cells two are no borders: 13 is the centre, and 10 is (1, 0, 1), the middle of the layer
  // at y 0.
  EXPECT_THAT(grid.BorderIndexes, AllOf(SizeIs(25), Not(Contains(10)), Not(Contains(13))));
  EXPECT_THAT(grid.MeshBurnAmount, SizeIs(4));
  EXPECT_THAT(ColdGrid({1, 1, 1})->BorderIndexes, ElementsAre(0));
}

TEST_F(GridInfoTest, TheEdgeTestsTogetherFindTheCellsAtTheEndOfTwoAxes) {
  const auto grid = ColdGrid({3, 3, 3});
  for (int index = 0; index < grid->CellCount(); ++index) {
    const Vector3Int cell = grid->GetDimensionIndexes(index);
    EXPECT_EQ(grid->CheckEdgeXAxis(index, cell.x) || grid->CheckEdgeYAxis(index, cell.y) ||
                  grid->CheckEdgeZAxis(index, cell.z, cell.y),
              (cell.x != 1) + (cell.y != 1) + (cell.z != 1) >= 2)
        << index;
  }
}

TEST_F(GridInfoTest, PositionsAreLocalExceptInTheInsideTest) {
  const auto grid = ColdGrid({4, 2, 2});
  grid->ReferencePoint = {10, 0, 0};
  const int index = grid->IndexOf(2, 1, 0);
  // Not the stored position (2, 1, 0): the numbers fit the cell scaled by the extent over the
  // lengths, 2 * 3 / 4 and 1 * 1 / 2.
  EXPECT_THAT(grid->GetPositionAt(index), IsAt(1.5, 0.5, 0));
  EXPECT_EQ(glm::floor(grid->GetCachedRandomPositionAt(index)), Vector3(2, 1, 0));
  EXPECT_TRUE(grid->IsInsideTheGrid({12, 0.5, 0.5}));
  // World x 13 is local 3, the maximum itself, which already counts as outside.
  EXPECT_FALSE(grid->IsInsideTheGrid({13, 0.5, 0.5}));
}

}  // namespace
}  // namespace Kezmo::Systems::FireSystem::Model
