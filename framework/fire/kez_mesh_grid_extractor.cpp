/*
 * Turns a set of meshes into a fire grid in which the cells touched by their triangles are
 * flammable. The calling thread first copies vertices and triangles out of the meshes; a worker
 * then measures their box, lays an empty grid over it, rounds each vertex to a cell and has a
 * MeshFiller mark the cells of each triangle. EndInitialization comes last, because its lists
 * derive from the marked cells. The same measuring also tells whether an existing grid still
 * matches the meshes.
 */
#include "framework/fire/kez_mesh_grid_extractor.h"

#include <algorithm>
#include <limits>

#include "framework/fire/model/mesh_filler.h"
#include "runtime/base/errors.h"
#include "runtime/flow/worker.h"
#include "runtime/world/transform.h"

namespace Kezmo::Systems::FireSystem {

using namespace Runtime;

namespace {

constexpr float kResolution = 0.5f;
constexpr float kFitTolerance = kResolution / 2;

/// A coordinate that is no number counts for nothing.
Bounds BoundsOf(const KezMeshGridExtractor::PerMesh<Vector3>& vertices) {
  constexpr float kLargest = std::numeric_limits<float>::max();
  Bounds bounds{Vector3(kLargest), Vector3(-kLargest)};
  for (const auto& mesh : vertices) {
    for (const Vector3& vertex : mesh) {
      for (int axis = 0; axis < 3; ++axis) {
        // Two separate tests, because the first vertex has to set both ends; a comparison with NaN
        // is false and changes neither. Without vertices the box stays inside out, with min above
        // max.
        if (vertex[axis] < bounds.min[axis]) bounds.min[axis] = vertex[axis];
        if (vertex[axis] > bounds.max[axis]) bounds.max[axis] = vertex[axis];
      }
    }
  }
  return bounds;
}

/// Cold, whole cells around `bounds`, none of them flammable yet.
KezGridInfo EmptyGrid(Bounds bounds, Vector3 cellCount, float resolution) {
  KezGridInfo grid;
  grid.Mins = bounds.min;
  grid.Maxs = bounds.max;
  grid.MaxsMinsDif = bounds.Size();
  // The added 1 gives a flat axis a width: size 0 with 1 cell makes the cell 1 wide instead of 0,
  // by which GetIndex would divide.
  grid.CellSize = (bounds.Size() + 1.0f) / cellCount;
  grid.Resolution = resolution;

  const auto length = [&](int axis) {
    // An axis that is too long is held at kMaxCellCount, so the added 1 puts it over the limit and
    // InitializeDimensions throws.
    return 1 + KezGridInfo::GetIndex(bounds.max[axis], bounds.min[axis], grid.CellSize[axis],
                                     KezGridInfo::kMaxCellCount);
  };
  grid.InitializeDimensions(length(0), length(1), length(2));
  for (int index = 0; index < grid.CellCount(); ++index) {
    grid.HitPoint[index] = KezGridInfo::HitPointTreshold;
    grid.LifeTime[index] = KezGridInfo::kFullLifeTime;
    grid.Positions[index] = Vector3(grid.GetDimensionIndexes(index)) * resolution + grid.Mins;
  }
  return grid;
}

/// A vertex that has no cell is logged, and put in the first one.
std::vector<Vector3> InCellCoordinates(const std::vector<Vector3>& vertices,
                                       const KezGridInfo& grid) {
  std::vector<Vector3> cells(vertices.size());
  Vector3Int cell;
  for (std::size_t index = 0; index < vertices.size(); ++index) {
    try {
      for (int axis = 0; axis < 3; ++axis) {
        cell[axis] = KezGridInfo::GetIndex(vertices[index][axis], grid.Mins[axis],
                                           grid.CellSize[axis], grid.Lengths()[axis] - 1);
      }
      // Written only once all three axes have succeeded, so a vertex that fails keeps the zeros it
      // started with.
      cells[index] = cell;
    } catch (const ArgumentOutOfRangeError&) {
      Log::Error("{}-{}-{}", cell.x, cell.y, cell.z);
    }
  }
  return cells;
}

// GenerateGrid steps by three and indexes the cells unchecked, so this has to come first. Seven
// indexes fail, as does index 4 of 4 vertices; an empty list passes.
void CheckTriangles(const std::vector<int>& triangles, std::ptrdiff_t vertexCount) {
  const auto isVertex = [&](int index) { return index >= 0 && index < vertexCount; };
  if (triangles.size() % 3 != 0 || !std::ranges::all_of(triangles, isVertex)) {
    throw IndexOutOfRangeError("A triangle of a burning mesh lacks a vertex");
  }
}

}  // namespace

Disposable KezMeshGridExtractor::GenerateGridAsync(
    Vector3 /*cellCount*/, const Transform& parent,
    std::function<void(std::shared_ptr<KezGridInfo>)> callBack) const {
  PerMesh<int> triangles;
  for (const auto& filter : meshFilters) triangles.push_back(filter->GetMesh()->Triangles());

  const auto grid = std::make_shared<KezGridInfo>();
  auto build = [grid, vertices = LocalVertices(parent),
                triangles = std::move(triangles)](std::stop_token stop) {
    // An axis 4 long gets ceil(4 / 0.5) + 1 = 9, hence cells (4 + 1) / 9 = 0.56 wide, and 1 +
    // round(7.2) = 8 of them.
    const Vector3 cellCount = glm::ceil(glm::abs(BoundsOf(vertices).Size()) / kResolution) + 1.0f;
    *grid = GenerateGrid(vertices, triangles, {}, {}, cellCount, kResolution, stop);
    grid->EndInitialization();
  };
  return Workers::Start(parent, std::move(build), [grid, callBack = std::move(callBack)] {
    if (callBack) callBack(grid);
  });
}

bool KezMeshGridExtractor::Fits(const KezGridInfo& grid, const Transform& parent) const {
  const auto isOurs = [this](const auto& mesh) { return mesh.Key < std::ssize(meshFilters); };
  const Bounds bounds = BoundsOf(LocalVertices(parent));
  return grid.MeshToNodeMapping().size() == meshFilters.size() &&
         std::ranges::all_of(grid.MeshToNodeMapping(), isOurs) &&
         glm::distance(bounds.min, grid.Mins) < kFitTolerance &&
         glm::distance(bounds.max, grid.Maxs) < kFitTolerance;
}

KezGridInfo KezMeshGridExtractor::GenerateGrid(const PerMesh<Vector3>& vertices,
                                               const PerMesh<int>& triangles,
                                               const std::vector<float>& /*hitPoints*/,
                                               const std::vector<float>& /*lifeTime*/,
                                               Vector3 cellCount, float resolution,
                                               std::stop_token stop) {
  KezGridInfo grid = EmptyGrid(BoundsOf(vertices), cellCount, resolution);
  for (int mesh = 0; mesh < std::ssize(vertices) && !stop.stop_requested(); ++mesh) {
    const std::vector<Vector3> cells = InCellCoordinates(vertices[mesh], grid);
    const std::vector<int>& corners = triangles.at(mesh);
    CheckTriangles(corners, std::ssize(cells));
    // A MeshFiller would list the mesh with no cells, which Validate rejects.
    if (corners.empty()) continue;

    Model::MeshFiller filler(grid, mesh);
    for (std::size_t at = 0; at < corners.size() && !stop.stop_requested(); at += 3) {
      filler.Fill(cells[corners[at]], cells[corners[at + 1]], cells[corners[at + 2]]);
    }
  }
  return grid;
}

// Each call starts a filler that knows only the cells already listed for the mesh. Repeated calls
// list no cell twice, but each allocates a flag per grid cell.
void KezMeshGridExtractor::FillGrid(KezGridInfo& info, Vector3 first, Vector3 second, Vector3 third,
                                    int meshFilterIndex) {
  Model::MeshFiller(info, meshFilterIndex).Fill(first, second, third);
}

KezMeshGridExtractor::PerMesh<Vector3> KezMeshGridExtractor::LocalVertices(
    const Transform& parent) const {
  const Vector3 origin = parent.Position();
  PerMesh<Vector3> vertices;
  for (const auto& filter : meshFilters) {
    const Transform& transform = filter->GetTransform();
    for (Vector3& vertex : vertices.emplace_back(filter->GetMesh()->Vertices())) {
      // Only the position of `parent` is taken off, so its rotation and scale don't turn or
      // stretch the grid.
      vertex = transform.PointToWorld(vertex) - origin;
    }
  }
  return vertices;
}

}  // namespace Kezmo::Systems::FireSystem
