#pragma once

#include <cstddef>
#include <map>
#include <unordered_set>
#include <vector>

#include "framework/fire/model/relaxed.h"
#include "runtime/base/math.h"

namespace Kezmo::Systems::FireSystem::Model {

/// The cells that a fire burns on, x varying fastest, then y, then z. A local position is an offset
/// from the fire creator along the world's axes. Once the grid is complete, the main thread and the
/// spreader share it, and only its Relaxed values may change.
class KezGridInfo {
 public:
  /// The cells of one mesh, in the order in which its triangles first filled them.
  struct MeshMapping {
    bool operator==(const MeshMapping&) const = default;

    int Key = 0;
    std::vector<int> Value;
  };

  static constexpr float SmokeEmitTreshold = 1;  ///< More smoke than this shows, and leaves.
  static constexpr int HitPointTreshold = 50;    ///< The hit points of a cold cell.
  static constexpr float kIgnitedHitPoint = -25;
  static constexpr float kFullLifeTime = 100;
  static constexpr int kMaxCellCount = 1 << 24;  ///< Half a gigabyte of cells.

  /// The cell coordinate of `v` on one axis, from 0 to `dimension`; halves go to the even one.
  /// Throws ArgumentOutOfRangeError when no int holds it.
  static int GetIndex(float v, float min, float width, int dimension);
  static bool IsBetween(float value, float min, float max) { return min < value && value < max; }

  /// Throws ArgumentOutOfRangeError for no cells, or more than kMaxCellCount.
  void InitializeDimensions(int x, int y, int z);
  /// Completes the grid once its cells are filled.
  void EndInitialization();
  /// Throws FormatError unless the grid is complete and all its lengths and indexes agree.
  void Validate() const;

  int CellCount() const { return XLength * YLength * ZLength; }
  Runtime::Vector3Int Lengths() const { return {XLength, YLength, ZLength}; }
  int IndexOf(int xIndex, int yIndex, int zIndex) const {
    return xIndex + XLength * (yIndex + YLength * zIndex);
  }
  /// Unchecked: an offset may lead out of the grid, or into another row.
  int GetNeighbourIndex(int index, int x, int y, int z) const { return index + IndexOf(x, y, z); }
  Runtime::Vector3Int GetDimensionIndexes(int index) const;
  /// A position outside the grid gives the nearest cell on a face.
  int GetGridIndexOfLocalPosition(Runtime::Vector3 position) const;

  /// Calls `visit(index, offset)` for the cells up to `range` from `center` on each axis, x
  /// outermost and z innermost. It stops at the grid's faces.
  template <class Visit>
  void ForEachAround(int center, int range, Visit visit) const {
    const Runtime::Vector3Int cell = GetDimensionIndexes(center);
    const Runtime::Vector3Int from = -glm::min(cell, range);
    const Runtime::Vector3Int to = glm::min(Lengths() - 1 - cell, range);
    for (int x = from.x; x <= to.x; ++x) {
      for (int y = from.y; y <= to.y; ++y) {
        for (int z = from.z; z <= to.z; ++z) {
          visit(GetNeighbourIndex(center, x, y, z), Runtime::Vector3Int(x, y, z));
        }
      }
    }
  }

  void SetFlammable(int xIndex, int yIndex, int zIndex, bool flammable);

  /// In the order in which the meshes were first filled.
  const std::vector<MeshMapping>& MeshToNodeMapping() const { return meshToNodeMapping; }
  /// The list of a mesh, which is added when it is new.
  std::vector<int>& CellsOfMesh(int mesh);

  Runtime::Vector3 GetCachedPositionAt(int index) const { return Positions.at(index); }
  Runtime::Vector3 GetCachedRandomPositionAt(int index) const;
  Runtime::Vector3 GetPositionAt(int index) const;
  Runtime::Vector3 GetRandomPositionAt(int index) const;
  /// Unlike the rest, this takes a position in the world.
  bool IsInsideTheGrid(Runtime::Vector3 position) const;

  /// Looks at the position's cell and those next to it, whatever the radius.
  bool CheckLocalPositionIsOnFire(Runtime::Vector3 position, int radius) const;
  /// Together, these three find the cells on the twelve edges of the grid.
  bool CheckEdgeXAxis(int index, int x) const;
  bool CheckEdgeYAxis(int index, int y) const;
  bool CheckEdgeZAxis(int index, int z, int y) const;

  /// Ignites every cell up to `circle` cells away on each axis.
  void FireLocalPosition(Runtime::Vector3 position, int circle);
  /// Takes a local position. Its cell gains `hitPoint`, and one `range` cells away half as much.
  void CoolWorldPosition(Runtime::Vector3 position, float hitPoint, int range);

  bool IsFireStarted = false;
  Runtime::Vector3 ReferencePoint;  ///< The world position that local ones count from.
  Runtime::Vector3 PivotPoint;
  float Resolution = 0;  ///< The step between cached positions; a little less than CellSize.
  int XLength = 0;
  int YLength = 0;
  int ZLength = 0;
  Runtime::Vector3 Mins;
  Runtime::Vector3 Maxs;
  Runtime::Vector3 MaxsMinsDif;
  Runtime::Vector3 CellSize;

  std::vector<bool> Flammable;
  std::vector<bool> FireSpreaded;
  std::vector<Runtime::Vector3> Positions;
  std::vector<Relaxed<float>> HitPoint;  ///< Spreads fire below 5, and shows flames from 0 down.
  std::vector<Relaxed<float>> LifeTime;  ///< 0 once the cell is burnt out.
  std::vector<Relaxed<float>> Smoke;
  std::vector<Relaxed<bool>> BorderEmit;  ///< The cell has shed smoke that is yet to be shown.

  std::vector<int> FlammableIndexes;  ///< Ascending.
  std::unordered_set<int> FlammableIndexesHashSet;
  std::vector<int> BorderIndexes;  ///< The top and the four sides, where smoke leaves; ascending.
  std::vector<Relaxed<float>> MeshBurnAmount;  ///< By mesh, from 0 to 1 for one that is burnt out.

 private:
  Runtime::Vector3 RandomOffset() const;

  std::vector<MeshMapping> meshToNodeMapping;
  /// Where each mesh stands in meshToNodeMapping, so that a file of many meshes reads quickly. Not
  /// a hash table, whose buckets crafted mesh numbers can all share.
  std::map<int, std::size_t> meshPositions;
};

}  // namespace Kezmo::Systems::FireSystem::Model
