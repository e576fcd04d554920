/*
 * Builds small fire grids straight in memory, so that a test can set single cells and know every
 * expected number without a scene or meshes. A second helper copies a grid's relaxed values into
 * an ordinary vector that matchers can compare.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/fire/model/kez_grid_info.h"

namespace Testing {

using Kezmo::Systems::FireSystem::Model::KezGridInfo;

/// A complete, cold grid of unit cells from the origin on. Its flammable cells are mesh 0.
inline std::shared_ptr<KezGridInfo> ColdGrid(
    Runtime::Vector3Int lengths,
    const std::function<bool(Runtime::Vector3Int)>& isFlammable = [](auto) { return true; }) {
  auto grid = std::make_shared<KezGridInfo>();
  grid->InitializeDimensions(lengths.x, lengths.y, lengths.z);
  grid->CellSize = Runtime::Vector3(1);
  // The last cell, not the count: lengths of (4, 1, 1) give (3, 0, 0).
  grid->Maxs = grid->MaxsMinsDif = lengths - 1;
  for (int index = 0; index < grid->CellCount(); ++index) {
    const Runtime::Vector3Int cell = grid->GetDimensionIndexes(index);
    grid->HitPoint[index] = 50;
    grid->LifeTime[index] = 100;
    grid->Positions[index] = cell;
    if (!isFlammable(cell)) continue;
    grid->SetFlammable(cell.x, cell.y, cell.z, true);
    grid->CellsOfMesh(0).push_back(index);
  }
  // Has to follow the loop, as it derives borders and burn amounts from the cells set there.
  grid->EndInitialization();
  return grid;
}

template <class T>
std::vector<T> Plain(const std::vector<Kezmo::Systems::FireSystem::Model::Relaxed<T>>& values) {
  return {values.begin(), values.end()};
}

}  // namespace Testing
