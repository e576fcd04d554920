#pragma once

#include <functional>
#include <memory>
#include <stop_token>
#include <utility>
#include <vector>

#include "framework/fire/model/kez_grid_info.h"
#include "runtime/graphics/renderers/mesh_renderer.h"

namespace Kezmo::Systems::FireSystem {

using Model::KezGridInfo;

/// Builds the fire grid around some meshes. A mesh's place in the list is its index in the grid.
class KezMeshGridExtractor {
 public:
  template <class T>
  using PerMesh = std::vector<std::vector<T>>;

  explicit KezMeshGridExtractor(std::vector<Runtime::Ref<Runtime::MeshRenderer>> meshFilters)
      : meshFilters(std::move(meshFilters)) {}

  /// Builds on another thread, and hands `callBack` the complete grid on the main thread. A failure
  /// is logged instead. The build ends with `parent`, whose position the grid is measured from.
  /// The meshes decide the number of cells, whatever `cellCount` says.
  Runtime::Disposable GenerateGridAsync(
      Runtime::Vector3 cellCount, const Runtime::Transform& parent,
      std::function<void(std::shared_ptr<KezGridInfo>)> callBack) const;

  /// Whether `grid` has these meshes, and the box that they take up now.
  bool Fits(const KezGridInfo& grid, const Runtime::Transform& parent) const;

  /// A grid that still needs its EndInitialization, and that lacks triangles if `stop` came first.
  /// Every cell starts cold and whole, whatever `hitPoints` and `lifeTime` say. Any thread.
  static KezGridInfo GenerateGrid(const PerMesh<Runtime::Vector3>& vertices,
                                  const PerMesh<int>& triangles,
                                  const std::vector<float>& hitPoints,
                                  const std::vector<float>& lifeTime, Runtime::Vector3 cellCount,
                                  float resolution, std::stop_token stop = {});

  static int GetIndex(float v, float min, float width, int dimension) {
    return KezGridInfo::GetIndex(v, min, width, dimension);
  }

  /// Marks the cells of one triangle, whose vertices are in cell coordinates.
  static void FillGrid(KezGridInfo& info, Runtime::Vector3 first, Runtime::Vector3 second,
                       Runtime::Vector3 third, int meshFilterIndex);

 private:
  PerMesh<Runtime::Vector3> LocalVertices(const Runtime::Transform& parent) const;

  std::vector<Runtime::Ref<Runtime::MeshRenderer>> meshFilters;
};

}  // namespace Kezmo::Systems::FireSystem
