/*
 * Advances a fire grid by one pass and lists the cells that a mesh's triangles cover. Pass starts
 * with Sweep, which visits the cells in index order, damages neighbours through Hit and levels out
 * smoke; border smoke and mesh burn amounts follow from what Sweep has just written. The grid is
 * changed in place, so the cell order, the order of random draws and the order of float operations
 * all shape the result.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/fire/model/kez_grid_info.h"
#include "runtime/base/random.h"

/// The spread pass and the triangle fill, step by step and with no short cut. The shipped code has
/// to give the same grids, to the bit.
namespace Testing::ReferenceFire {

using Kezmo::Systems::FireSystem::Model::KezGridInfo;
using Runtime::Vector3;
using Runtime::Vector3Int;

/// The cells around `index` and itself, x outermost.
inline void ListBlock(const KezGridInfo& grid, int index, std::vector<int>& block) {
  const Vector3Int cell = grid.GetDimensionIndexes(index);
  block.clear();
  for (int x = std::max(cell.x - 1, 0); x <= std::min(cell.x + 1, grid.XLength - 1); ++x) {
    for (int y = std::max(cell.y - 1, 0); y <= std::min(cell.y + 1, grid.YLength - 1); ++y) {
      for (int z = std::max(cell.z - 1, 0); z <= std::min(cell.z + 1, grid.ZLength - 1); ++z) {
        block.push_back(grid.IndexOf(x, y, z));
      }
    }
  }
}

inline void Hit(KezGridInfo& grid, int index, float damage) {
  // The bound is tested before the subtraction, so -29 with a damage of 3 becomes -32 and then
  // stays there.
  if (grid.HitPoint[index] > -30) grid.HitPoint[index] = grid.HitPoint[index] - damage;
  if (grid.LifeTime[index] > 0) {
    grid.LifeTime[index] = std::clamp(grid.LifeTime[index] - damage, 0.0f, 100.0f);
  }
  grid.Smoke[index] = grid.Smoke[index] + 0.25f;
}

/// Returns whether the fire is out.
inline bool Sweep(KezGridInfo& grid, float hitDelta, Runtime::RandomGenerator& random) {
  bool isExtinguished = true;
  std::vector<bool> isHit(grid.CellCount());
  std::vector<int> block;
  std::vector<std::pair<int, float>> group;
  for (int index = 0; index < grid.CellCount(); ++index) {
    // Read at the cell's own turn, so a cell that an earlier one has pushed below 5 already burns
    // in this sweep.
    const bool isBurning = grid.HitPoint[index] < 5;
    // Taken before the hits, since a burning flammable cell also hits itself. With smoke 1 and one
    // fireproof neighbour at 0, both end at 0.5, and the 0.25 from its own hit is overwritten.
    const float smoke = grid.Smoke[index];
    group.assign(1, {index, smoke});
    ListBlock(grid, index, block);
    for (const int other : block) {
      if (isBurning && grid.Flammable[other] && !isHit[other]) {
        // A number is drawn only for a cell that is really hit, so one extra or lost draw shifts
        // all later damage.
        Hit(grid, other, hitDelta * static_cast<float>(random.Range(0, 300)) / 100);
        isHit[other] = true;
      }
      if (smoke > 0 && !grid.Flammable[other] &&
          std::ranges::find(group, other, &std::pair<int, float>::first) == group.end()) {
        group.emplace_back(other, grid.Smoke[other]);
      }
    }
    if (group.size() >= 2) {
      float sum = 0;
      for (const auto& member : group) sum += member.second;
      for (const auto& member : group) grid.Smoke[member.first] = sum / group.size();
    }
    isExtinguished = isExtinguished && !isBurning;
  }
  return isExtinguished;
}

inline bool Pass(KezGridInfo& grid, float hitDelta, Runtime::RandomGenerator& random) {
  const bool isExtinguished = Sweep(grid, hitDelta, random);
  for (const int index : grid.BorderIndexes) {
    if (grid.Smoke[index] > 1) {
      grid.Smoke[index] = grid.Smoke[index] - 0.25f;
      grid.BorderEmit[index] = true;
    }
  }
  for (const auto& [mesh, cells] : grid.MeshToNodeMapping()) {
    double sum = 0;
    for (const int index : cells) sum += grid.LifeTime[index];
    // Two cells with lifetimes of 100 and 50 give 1 - 150 / 200 = 0.25.
    grid.MeshBurnAmount[mesh] = 1 - sum / (cells.size() * 100.0);
  }
  return isExtinguished;
}

/// The cells that a mesh fills in a grid of that shape, in the order of their first samples.
inline std::vector<int> Fill(const KezGridInfo& grid, const std::vector<Vector3>& vertices,
                             const std::vector<int>& triangles) {
  const auto corner = [&](std::size_t at) {
    const int index = grid.GetGridIndexOfLocalPosition(vertices[triangles[at]]);
    return Vector3(grid.GetDimensionIndexes(index));
  };
  std::vector<int> cells;
  std::unordered_set<int> listed;
  for (std::size_t at = 0; at < triangles.size(); at += 3) {
    const Vector3 first = corner(at);
    const Vector3 second = corner(at + 1);
    const Vector3 third = corner(at + 2);
    // The steps add up float rounding, so counting in whole numbers instead could change which
    // samples are taken.
    for (float a = 0; a <= 0.99f; a += 0.01f) {
      for (float f = 0; f <= 0.99f && a + f <= 0.99f; f += 0.01f) {
        // The weights add up to 0.99, not 1.
        const Vector3Int cell(first * a + second * f + third * (0.99f - a - f));
        const int index = grid.IndexOf(cell.x, cell.y, cell.z);
        if (listed.insert(index).second) cells.push_back(index);
      }
    }
  }
  return cells;
}

}  // namespace Testing::ReferenceFire
