/*
 * Keeps a fire's cells as parallel lists under one flat index, and converts between that index,
 * cell coordinates and positions. A grid is built in a fixed order: InitializeDimensions sizes the
 * lists, the cells are filled, and EndInitialization derives the flammable and border lists.
 * Validate recomputes those two with the same helpers and compares. Igniting and cooling then
 * change hit points around the cell that a position rounds to.
 */
#include "framework/fire/model/kez_grid_info.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "runtime/base/errors.h"
#include "runtime/base/random.h"

namespace Kezmo::Systems::FireSystem::Model {

using namespace Runtime;

namespace {

/// With cells far smaller, an ordinary position has a coordinate that no int holds.
constexpr float kSmallestCell = 1e-3f;

bool AreUsableLengths(int x, int y, int z) {
  // The leading 1.0 makes the product a double: 65536 x 65536 x 1 would overflow an int, while 256
  // x 256 x 256 is exactly the limit and passes.
  return std::min({x, y, z}) >= 1 && 1.0 * x * y * z <= KezGridInfo::kMaxCellCount;
}

bool IsAtEnd(int coordinate, int length) { return coordinate == 0 || coordinate == length - 1; }

template <class Test>
std::vector<int> CellsWhere(const KezGridInfo& grid, Test test) {
  std::vector<int> cells;
  for (int index = 0; index < grid.CellCount(); ++index) {
    if (test(index)) cells.push_back(index);
  }
  return cells;
}

std::vector<int> FlammableCells(const KezGridInfo& grid) {
  return CellsWhere(grid, [&](int index) { return grid.Flammable[index]; });
}

// The floor doesn't count by itself: of 3 x 3 x 3 cells, 25 are listed, all but the middle one and
// the one below it.
std::vector<int> BorderCells(const KezGridInfo& grid) {
  return CellsWhere(grid, [&](int index) {
    const Vector3Int cell = grid.GetDimensionIndexes(index);
    return IsAtEnd(cell.x, grid.XLength) || IsAtEnd(cell.z, grid.ZLength) ||
           cell.y == grid.YLength - 1;
  });
}

void Require(bool holds, std::string_view problem) {
  if (!holds) throw FormatError(fmt::format("The fire grid {}", problem));
}

}  // namespace

int KezGridInfo::GetIndex(float v, float min, float width, int dimension) {
  const float nearest = std::nearbyint((v - min) / width);
  // Written as a negation so that NaN fails too, for instance from a width of 0 with `v` equal to
  // `min`. The cast below is undefined outside this range, and 2^31 itself is already one more
  // than an int holds.
  if (!(nearest >= -0x1p31f && nearest < 0x1p31f)) {
    throw ArgumentOutOfRangeError("v", fmt::format("{} has no cell in the fire grid", v));
  }
  return std::max(0, std::min(static_cast<int>(nearest), dimension));
}

void KezGridInfo::InitializeDimensions(int x, int y, int z) {
  // Checked before anything changes, so a refusal leaves the grid as it was. BorderEmit and
  // MeshBurnAmount get their size in EndInitialization.
  if (!AreUsableLengths(x, y, z)) {
    throw ArgumentOutOfRangeError(
        "x, y, z", fmt::format("A fire grid can't have {} x {} x {} cells", x, y, z));
  }
  XLength = x;
  YLength = y;
  ZLength = z;
  Flammable.assign(CellCount(), false);
  FireSpreaded.assign(CellCount(), false);
  Positions.assign(CellCount(), {});
  for (auto* values : {&HitPoint, &LifeTime, &Smoke}) values->assign(CellCount(), 0.0f);
}

void KezGridInfo::EndInitialization() {
  FlammableIndexes = FlammableCells(*this);
  FlammableIndexesHashSet = {FlammableIndexes.begin(), FlammableIndexes.end()};
  for (const int index : FlammableIndexes) {
    if (HitPoint[index] != 0) continue;
    HitPoint[index] = HitPointTreshold;
    FireSpreaded[index] = false;
  }
  BorderIndexes = BorderCells(*this);
  BorderEmit.assign(CellCount(), false);

  // Grid files have an amount per flammable cell, which is too few when many meshes share cells.
  int amountCount = std::ssize(FlammableIndexes);
  // Mesh numbers index MeshBurnAmount directly, so 4 flammable cells and a highest number of 6
  // make 7 entries.
  for (const MeshMapping& mesh : meshToNodeMapping) {
    amountCount = std::max(amountCount, mesh.Key + 1);
  }
  MeshBurnAmount.assign(amountCount, 0.0f);
}

void KezGridInfo::Validate() const {
  // Comes first because CellCount multiplies the lengths as ints. The list sizes come next,
  // because FlammableCells reads one flag for each cell.
  Require(AreUsableLengths(XLength, YLength, ZLength), "has no cells, or too many");
  for (const std::size_t size :
       {Flammable.size(), FireSpreaded.size(), Positions.size(), HitPoint.size(), LifeTime.size(),
        Smoke.size(), BorderEmit.size()}) {
    Require(std::cmp_equal(size, CellCount()), "has a list without one entry per cell");
  }
  Require(glm::all(glm::greaterThanEqual(CellSize, Vector3(kSmallestCell))), "has cells too small");
  Require(FlammableIndexes == FlammableCells(*this), "lists the wrong flammable cells");
  Require(BorderIndexes == BorderCells(*this), "lists the wrong border cells");

  const auto isCell = [this](int index) { return index >= 0 && index < CellCount(); };
  Require(std::ranges::all_of(FlammableIndexesHashSet, isCell), "names a cell that it lacks");
  for (const auto& [mesh, cells] : meshToNodeMapping) {
    Require(mesh >= 0 && mesh < std::ssize(MeshBurnAmount), "has a mesh without a burn amount");
    Require(!cells.empty(), "has a mesh without cells");
    Require(std::ranges::all_of(cells, isCell), "gives a mesh a cell that it lacks");
  }
}

Vector3Int KezGridInfo::GetDimensionIndexes(int index) const {
  // With XLength 4 and YLength 3, index 17 is in row 4, hence cell (1, 1, 1), and IndexOf gives 1
  // + 4 * (1 + 3 * 1) = 17 again.
  const int row = index / XLength;
  return {index % XLength, row % YLength, row / YLength};
}

int KezGridInfo::GetGridIndexOfLocalPosition(Vector3 position) const {
  return IndexOf(GetIndex(position.x, Mins.x, CellSize.x, XLength - 1),
                 GetIndex(position.y, Mins.y, CellSize.y, YLength - 1),
                 GetIndex(position.z, Mins.z, CellSize.z, ZLength - 1));
}

// Changes the flag alone; FlammableIndexes follows only in EndInitialization.
void KezGridInfo::SetFlammable(int xIndex, int yIndex, int zIndex, bool flammable) {
  Flammable.at(IndexOf(xIndex, yIndex, zIndex)) = flammable;
}

// Adding a further new mesh may move the lists, so a reference from here holds only until then.
// MeshFiller keeps one for its whole life.
std::vector<int>& KezGridInfo::CellsOfMesh(int mesh) {
  const auto [position, isNew] = meshPositions.try_emplace(mesh, meshToNodeMapping.size());
  if (isNew) meshToNodeMapping.push_back({mesh});
  return meshToNodeMapping[position->second].Value;
}

Vector3 KezGridInfo::GetCachedRandomPositionAt(int index) const {
  return GetCachedPositionAt(index) + RandomOffset();
}

Vector3 KezGridInfo::GetPositionAt(int index) const {
  // Spreads the cells over the box, whereas EmptyGrid steps the cached positions by Resolution: in
  // a box 4.2 long with 9 cells and a step of 0.5, cell 3 starts at 1.4 here and at 1.5 there.
  return Mins + MaxsMinsDif * (Vector3(GetDimensionIndexes(index)) / Vector3(Lengths()));
}

Vector3 KezGridInfo::GetRandomPositionAt(int index) const {
  return GetPositionAt(index) + RandomOffset();
}

bool KezGridInfo::IsInsideTheGrid(Vector3 position) const {
  const Vector3 min = ReferencePoint + Mins;
  const Vector3 max = ReferencePoint + Maxs;
  return IsBetween(position.x, min.x, max.x) && IsBetween(position.y, min.y, max.y) &&
         IsBetween(position.z, min.z, max.z);
}

bool KezGridInfo::CheckLocalPositionIsOnFire(Vector3 position, int /*radius*/) const {
  bool isOnFire = false;
  ForEachAround(GetGridIndexOfLocalPosition(position), 1,
                [&](int index, Vector3Int) { isOnFire |= HitPoint[index] < 0; });
  return isOnFire;
}

bool KezGridInfo::CheckEdgeXAxis(int index, int x) const {
  return IsAtEnd(x, XLength) && IsAtEnd(GetDimensionIndexes(index).z, ZLength);
}

bool KezGridInfo::CheckEdgeYAxis(int index, int y) const {
  return IsAtEnd(y, YLength) && IsAtEnd(GetDimensionIndexes(index).z, ZLength);
}

bool KezGridInfo::CheckEdgeZAxis(int index, int z, int y) const {
  // With z at 0, CheckEdgeXAxis already finds the corner.
  return z != 0 && IsAtEnd(GetDimensionIndexes(index).x, XLength) && IsAtEnd(y, YLength);
}

void KezGridInfo::FireLocalPosition(Vector3 position, int circle) {
  ForEachAround(GetGridIndexOfLocalPosition(position), circle,
                [this](int index, Vector3Int) { HitPoint[index] = kIgnitedHitPoint; });
}

void KezGridInfo::CoolWorldPosition(Vector3 position, float hitPoint, int range) {
  ForEachAround(GetGridIndexOfLocalPosition(position), range, [&](int index, Vector3Int offset) {
    // For 10 hit points and range 2, the cell itself gains 10, one 2 away along an axis 5, and the
    // farthest corner 10 * (1 - 3.46 / 4) = 1.3. Range 0 is set apart because it would divide 0 by
    // 0.
    const float falloff = range == 0 ? 0 : glm::length(Vector3(offset)) / (2.0f * range);
    const float gain = hitPoint - falloff * hitPoint;
    // Update retries when the value has changed meanwhile; a separate read and store could erase
    // what the other thread wrote in between.
    HitPoint[index].Update(
        [gain](float now) { return std::min<float>(now + gain, HitPointTreshold); });
  });
}

Vector3 KezGridInfo::RandomOffset() const {
  // Braces draw in the order x, y, z.
  return {Random::Range(0.0f, CellSize.x), Random::Range(0.0f, CellSize.y),
          Random::Range(0.0f, CellSize.z)};
}

}  // namespace Kezmo::Systems::FireSystem::Model
