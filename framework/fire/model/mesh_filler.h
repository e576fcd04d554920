#pragma once

#include <array>
#include <set>
#include <vector>

#include "framework/fire/model/kez_grid_info.h"

namespace Kezmo::Systems::FireSystem::Model {

/// Makes the cells of one mesh's triangles flammable, and lists them under that mesh. Saved grids
/// rely on exactly which cells those are, and on their order.
class MeshFiller {
 public:
  MeshFiller(KezGridInfo& grid, int mesh);

  /// The corners are in cell coordinates. Throws ArgumentOutOfRangeError for one outside the grid.
  void Fill(Runtime::Vector3 a, Runtime::Vector3 b, Runtime::Vector3 c);

 private:
  bool HasFilledAllWithin(Runtime::Vector3 min, Runtime::Vector3 max) const;
  void Mark(int index, int source);

  KezGridInfo& grid;
  std::vector<int>& cells;
  const std::vector<int> earlierCells;
  std::vector<char> isFilled;
  /// A fine mesh has many triangles with the same corner cells, and so the same samples.
  std::set<std::array<float, 9>> filledTriangles;
};

}  // namespace Kezmo::Systems::FireSystem::Model
