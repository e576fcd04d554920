/*
 * Turns terrain triangles into a navigation mesh by way of Recast and Detour. BakeNavigationMesh
 * puts one box around all the pieces and makes a Baker for it. Add then marks each piece's solid
 * columns in a shared voxel field, and Finish filters that field, traces the walkable regions into
 * polygons and packs them. Finish changes the voxels, so it comes once, after the last Add.
 * Terrain without walkable ground gives null, and a step that fails throws InvalidOperationError.
 */
#include "runtime/navigation/mesh_baker.h"

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "runtime/base/errors.h"

namespace Runtime {
namespace {

constexpr float kMostCellsAcross = 4000;
constexpr int kSmallestIsland = 16;  ///< In cells.
// Regions of fewer cells than this are merged into a neighbour where that is possible.
constexpr int kSmallestRegion = 400;
constexpr float kOutlineError = 1.3f;

void Check(bool hasSucceeded) {
  if (!hasSucceeded) {
    throw InvalidOperationError(
        "The terrain is too large for a navigation mesh: raise the surface's cellSize");
  }
}

// The piece must have a corner, as the box starts from its first one.
Bounds BoundsOf(const Terrain& piece) {
  Bounds bounds{piece.corners.front(), piece.corners.front()};
  for (const Vector3& corner : piece.corners) {
    // Tested corner by corner: a NaN compares false with everything, so the finished box need not
    // show it.
    Check(!glm::any(glm::isnan(corner)));
    bounds.Include(corner);
  }
  return bounds;
}

/// Recast's way from triangles through voxels to polygons. Its area 0 means "not walkable", so ours
/// are one higher in there.
class Baker {
 public:
  // Cells are half as high as they are wide. At a cellSize of 0.2 they are 0.1 high, so an
  // agentHeight of 1.75 is 17.5 cells and becomes 18, while a stepHeight of 0.35 is 3.5 and
  // becomes 3. Rounding this way never lets the agent through a lower gap or up a higher step than
  // the settings allow.
  Baker(const NavigationSettings& settings, const Bounds& terrainBounds)
      : settings(settings),
        cell(settings.cellSize, settings.cellSize / 2, settings.cellSize),
        headroom(static_cast<int>(glm::ceil(settings.agentHeight / cell.y))),
        climb(static_cast<int>(settings.stepHeight / cell.y)),
        // Recast rounds heights up. Starting just off a whole cell puts a level floor a hair above
        // where it is, and not a whole cell.
        bounds{terrainBounds.min - Vector3(0, 0.9f * cell.y, 0), terrainBounds.max + cell} {
    // Each side must stay under 4000 cell widths, which is 800 units at a cellSize of 0.2. In
    // height that is 8000 cells, which still fits the 13 bits of a Recast span. Infinite corners
    // fail here too.
    Check(glm::all(glm::lessThan(bounds.Size(), Vector3(kMostCellsAcross * cell.x))));
    Cover(voxels, {}, CellOf(bounds.max) + 1);
  }

  /// Fills each column from the piece's underside to its top. Its faces alone would leave a floor
  /// to walk on inside a thick wall.
  void Add(const Terrain& piece) {
    const Bounds extent = BoundsOf(piece);
    const Vector3Int first = CellOf(extent.min);
    // The piece gets a field of its own, so that the lowest and highest spans of a column are its
    // own and not those of a neighbour added before.
    rcHeightfield faces;
    Cover(faces, first, CellOf(extent.max) + 1);
    Rasterize(piece, faces);

    for (int z = 0; z < faces.height; ++z) {
      for (int x = 0; x < faces.width; ++x) {
        // A column's spans are linked from the bottom up.
        const rcSpan* lowest = faces.spans[x + z * faces.width];
        if (!lowest) continue;
        const rcSpan* highest = lowest;
        while (highest->next) highest = highest->next;
        // Only x and z need shifting into the shared field, as both fields start at the same
        // height. A piece without an area blocks with its whole top, whatever its slope.
        Check(rcAddSpan(&context, voxels, first.x + x, first.z + z, lowest->smin, highest->smax,
                        piece.area ? highest->area : kBlocked, climb));
      }
    }
  }

  std::unique_ptr<NavigationMesh> Finish() {
    rcCompactHeightfield ground;
    FindGround(ground);

    rcContourSet outlines;
    rcPolyMesh polygons;
    Check(rcBuildContours(&context, ground, kOutlineError, /*maxEdgeLen=*/0, outlines) &&
          rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons));
    // Having nowhere to walk is a result, not a failure.
    if (polygons.npolys == 0) return nullptr;
    for (int index = 0; index < polygons.npolys; ++index) {
      // One bit for each area: area 0 is stored as 1 and gets flag 1, area 3 is stored as 4 and
      // gets flag 8. The flags are 16 bits wide, which makes room for areas 0 to 15.
      polygons.flags[index] = 1 << (polygons.areas[index] - 1);
    }

    const std::unique_ptr<rcPolyMeshDetail, decltype(&rcFreePolyMeshDetail)> heights(
        rcAllocPolyMeshDetail(), &rcFreePolyMeshDetail);
    // Samples the ground every 6 cells, and lets the detail stray from it by one cell's height.
    Check(rcBuildPolyMeshDetail(&context, polygons, ground, 6 * cell.x, cell.y, *heights));
    // Recast lifts these a cell above the polygons that they belong to.
    for (int index = 0; index < heights->nverts; ++index) heights->verts[3 * index + 1] -= cell.y;
    return Pack(polygons, *heights);
  }

 private:
  /// Higher than any area, so that it wins against a floor of the same height.
  static constexpr unsigned char kBlocked = RC_WALKABLE_AREA;

  // The conversion cuts off the fraction, which is rounding down here, as no terrain lies below
  // bounds.min.
  Vector3Int CellOf(Vector3 point) const { return (point - bounds.min) / cell; }

  /// Makes `field` the columns from `first` to just before `last`.
  void Cover(rcHeightfield& field, Vector3Int first, Vector3Int last) {
    const Vector3 min = bounds.min + Vector3(first.x, 0, first.z) * cell;
    const Vector3 max{bounds.min.x + static_cast<float>(last.x) * cell.x, bounds.max.y,
                      bounds.min.z + static_cast<float>(last.z) * cell.z};
    Check(rcCreateHeightfield(&context, field, last.x - first.x, last.z - first.z,
                              glm::value_ptr(min), glm::value_ptr(max), cell.x, cell.y));
  }

  void Rasterize(const Terrain& piece, rcHeightfield& faces) {
    const float leastUpward = glm::cos(glm::radians(settings.maxSlope));
    for (std::size_t index = 0; index + 2 < piece.corners.size(); index += 3) {
      const Vector3* corner = &piece.corners[index];
      // Only the top of a column is walked on, so a mirrored face counts too.
      const Vector3 normal = glm::cross(corner[1] - corner[0], corner[2] - corner[0]);
      // Compares the normal's tilt with maxSlope without normalizing, so a triangle without area
      // divides nothing by zero. At a maxSlope of 60 the cosine is 0.5: a normal of (3, 4, 0) has
      // length 5, and 4 is at least 2.5, so it is gentle.
      const bool isGentle = glm::abs(normal.y) >= leastUpward * glm::length(normal);
      // Area 2 goes in as 3. A piece without an area gets 1 here, which has no effect, since Add
      // puts kBlocked in its place.
      const int area = isGentle ? piece.area.value_or(0) + 1 : RC_NULL_AREA;
      Check(rcRasterizeTriangle(&context, glm::value_ptr(corner[0]), glm::value_ptr(corner[1]),
                                glm::value_ptr(corner[2]), area, faces, climb));
    }
  }

  void FindGround(rcCompactHeightfield& ground) {
    for (int column = 0; column < voxels.width * voxels.height; ++column) {
      for (rcSpan* span = voxels.spans[column]; span; span = span->next) {
        // kBlocked has won its ties once all the pieces are in. It has to go before the filters,
        // which would take it for walkable ground.
        if (span->area == kBlocked) span->area = RC_NULL_AREA;
      }
    }
    // Rules out ground beside a drop deeper than `climb`, then ground with less than `headroom`
    // above it.
    rcFilterLedgeSpans(&context, headroom, climb, voxels);
    rcFilterWalkableLowHeightSpans(&context, headroom, voxels);

    // Rounded up to keep the agent's body out of walls: a radius of 0.5 at a cellSize of 0.2 is
    // 2.5 cells, and 3 are taken off.
    const int clearance = static_cast<int>(glm::ceil(settings.agentRadius / cell.x));
    // Each step works on what the one before left in `ground`. The distances must be measured
    // after the erosion, and the regions grow from the distances.
    Check(rcBuildCompactHeightfield(&context, headroom, climb, voxels, ground) &&
          rcErodeWalkableArea(&context, clearance, ground) &&
          rcBuildDistanceField(&context, ground) &&
          rcBuildRegions(&context, ground, /*borderSize=*/0, kSmallestIsland, kSmallestRegion));
  }

  std::unique_ptr<NavigationMesh> Pack(const rcPolyMesh& polygons,
                                       const rcPolyMeshDetail& heights) const {
    dtNavMeshCreateParams parameters{
        .verts = polygons.verts,
        .vertCount = polygons.nverts,
        .polys = polygons.polys,
        .polyFlags = polygons.flags,
        .polyAreas = polygons.areas,
        .polyCount = polygons.npolys,
        .nvp = polygons.nvp,
        .detailMeshes = heights.meshes,
        .detailVerts = heights.verts,
        .detailVertsCount = heights.nverts,
        .detailTris = heights.tris,
        .detailTriCount = heights.ntris,
        .walkableHeight = settings.agentHeight,
        .walkableRadius = settings.agentRadius,
        .walkableClimb = settings.stepHeight,
        .cs = cell.x,
        .ch = cell.y,
        .buildBvTree = true,
    };
    rcVcopy(parameters.bmin, polygons.bmin);
    rcVcopy(parameters.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    // Detour allocates `data` and copies the meshes into it, so the Recast structures may be freed
    // afterwards.
    Check(dtCreateNavMeshData(&parameters, &data, &size));
    return std::make_unique<NavigationMesh>(std::span(data, size), bounds);
  }

  // Borrowed from the caller, so it must outlive the Baker.
  const NavigationSettings& settings;
  // The order of these members counts: `headroom`, `climb` and `bounds` are worked out from
  // `cell`, which must be initialized before them.
  const Vector3 cell;
  const int headroom;  ///< In cells, like `climb`.
  const int climb;
  const Bounds bounds;
  rcContext context{false};
  rcHeightfield voxels;
};

}  // namespace

std::unique_ptr<NavigationMesh> BakeNavigationMesh(std::span<const Terrain> terrain,
                                                   const NavigationSettings& settings) {
  settings.Validate();
  if (terrain.empty()) return nullptr;

  // The box has to hold every piece before the first is added, since the voxel field is laid out
  // once and does not grow.
  Bounds bounds = BoundsOf(terrain.front());
  for (const Terrain& piece : terrain) {
    const Bounds extent = BoundsOf(piece);
    bounds.Include(extent.min);
    bounds.Include(extent.max);
  }
  Baker baker(settings, bounds);
  for (const Terrain& piece : terrain) baker.Add(piece);
  return baker.Finish();
}

}  // namespace Runtime
