/*
 * Wraps a single Detour tile and answers nearest-point and path queries on it. Both start with a
 * search that gathers the polygons in a box around a point and measures the distance to each. A
 * path then runs from polygon to polygon and is pulled tight into corners. The box search and the
 * path search share one scratch buffer, so two calls must not overlap.
 */
#include "runtime/navigation/navigation_mesh.h"

#include <algorithm>
#include <new>

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourNavMeshQuery.h>

namespace Runtime {
namespace {

constexpr int kMostSearchNodes = 65535;

struct Spot {
  dtPolyRef polygon = 0;
  Vector3 position;
  float distance = 0;
};

dtQueryFilter FilterOf(int areaMask) {
  dtQueryFilter filter;
  // The narrowing keeps the low 16 bits, so a mask of -1 becomes 0xFFFF and admits a polygon with
  // any flag set.
  filter.setIncludeFlags(static_cast<unsigned short>(areaMask));
  return filter;
}

}  // namespace

struct NavigationMesh::Searcher {
  /// Detour's own search is in a box, and prefers a polygon below to a nearer one beside.
  std::optional<Spot> Nearest(Vector3 point, float maxDistance, const dtQueryFilter& filter) {
    // Clipping to the mesh keeps the box finite even for an infinite reach. For a point at x = 10,
    // a reach of 2 and a mesh that ends at x = 5, it runs from 8 to 5, which is empty.
    const Vector3 min = glm::max(point - maxDistance, bounds.min);
    const Vector3 max = glm::min(point + maxDistance, bounds.max);
    if (!glm::all(glm::lessThanEqual(min, max))) return std::nullopt;

    const Bounds region{min, max};
    int count = 0;
    query.queryPolygons(glm::value_ptr(region.Center()), glm::value_ptr(region.Size() / 2.0f),
                        &filter, polygons.data(), &count, static_cast<int>(polygons.size()));

    std::optional<Spot> nearest;
    for (const dtPolyRef polygon : std::span(polygons).first(count)) {
      Vector3 position;
      const dtStatus status = query.closestPointOnPoly(polygon, glm::value_ptr(point),
                                                       glm::value_ptr(position), nullptr);
      const float distance = glm::distance(point, position);
      if (dtStatusFailed(status) || distance > maxDistance) continue;
      nearest = {polygon, position, distance};
      // The reach shrinks to the best so far: with polygons at 1.5, 0.5 and 1, the second is kept
      // and the third fails the test above.
      maxDistance = distance;
    }
    return nearest;
  }

  const dtMeshTile& Tile() const { return *mesh.getTile(0); }

  Vector3 CornerOf(const dtPoly& polygon, int index) const {
    // The index wraps, so in a polygon of four corners index 4 is corner 0 again, which closes the
    // loop for Outline().
    return glm::make_vec3(&Tile().verts[3 * polygon.verts[index % polygon.vertCount]]);
  }

  Vector3 NormalOf(const dtPoly& polygon) const {
    const Vector3 first = CornerOf(polygon, 0);
    Vector3 sum;
    // A fan of triangles from the first corner. Each cross product is as long as twice its
    // triangle's area, so slivers hardly sway the sum.
    for (int index = 2; index < polygon.vertCount; ++index) {
      sum += glm::cross(CornerOf(polygon, index - 1) - first, CornerOf(polygon, index) - first);
    }
    return Normalized(sum);
  }

  dtNavMesh mesh;
  dtNavMeshQuery query;
  Bounds bounds;
  std::vector<dtPolyRef> polygons;  ///< Has room for any search's result.
};

NavigationMesh::NavigationMesh(std::span<unsigned char> tile, const Bounds& bounds)
    : searcher(std::make_unique<Searcher>()) {
  if (dtStatusFailed(
          searcher->mesh.init(tile.data(), static_cast<int>(tile.size()), DT_TILE_FREE_DATA))) {
    throw std::bad_alloc();
  }
  // The header can be read only once the mesh has its tile, and the query keeps a pointer to that
  // mesh, so this order matters. A tile of 100 polygons gives room for 104.
  const int room = searcher->Tile().header->polyCount + 4;
  if (dtStatusFailed(searcher->query.init(&searcher->mesh, std::min(room, kMostSearchNodes)))) {
    throw std::bad_alloc();
  }
  searcher->bounds = bounds;
  searcher->polygons.resize(room);
}

NavigationMesh::~NavigationMesh() = default;

std::optional<NavigationHit> NavigationMesh::NearestPoint(Vector3 point, float maxDistance,
                                                          int areaMask) {
  const std::optional<Spot> spot = searcher->Nearest(point, maxDistance, FilterOf(areaMask));
  if (!spot) return std::nullopt;
  const dtPoly& polygon = searcher->Tile().polys[searcher->mesh.decodePolyIdPoly(spot->polygon)];
  return NavigationHit{spot->position, searcher->NormalOf(polygon), spot->distance, polygon.flags};
}

NavigationPath NavigationMesh::FindPath(Vector3 from, Vector3 to, int areaMask) {
  const dtQueryFilter filter = FilterOf(areaMask);
  const std::optional<Spot> start = searcher->Nearest(from, Navigation::kPathReach, filter);
  std::optional<Spot> end = searcher->Nearest(to, Navigation::kPathReach, filter);
  if (!start || !end) return {};

  dtNavMeshQuery& query = searcher->query;
  // Start and end are copies by now, so the buffer they were found with can hold the corridor.
  std::vector<dtPolyRef>& corridor = searcher->polygons;
  int length = 0;
  query.findPath(start->polygon, end->polygon, glm::value_ptr(start->position),
                 glm::value_ptr(end->position), &filter, corridor.data(), &length,
                 static_cast<int>(corridor.size()));
  if (length == 0) return {};

  // The corridor stops short when the goal can't be reached, which its last entry shows. One of 3
  // polygons gets room for 5 corners.
  NavigationPath path{std::vector<Vector3>(length + 2), corridor[length - 1] == end->polygon};
  if (!path.isComplete) {
    // The end has to lie in the last polygon, so it moves to the point there that is nearest to
    // the goal.
    query.closestPointOnPoly(corridor[length - 1], glm::value_ptr(to),
                             glm::value_ptr(end->position), nullptr);
  }
  int cornerCount = 0;
  query.findStraightPath(glm::value_ptr(start->position), glm::value_ptr(end->position),
                         corridor.data(), length, glm::value_ptr(path.corners.front()), nullptr,
                         nullptr, &cornerCount, length + 2);
  path.corners.resize(cornerCount);
  return path;
}

std::vector<std::pair<Vector3, Vector3>> NavigationMesh::Outline() const {
  std::vector<std::pair<Vector3, Vector3>> edges;
  const dtMeshTile& tile = searcher->Tile();
  for (const dtPoly& polygon : std::span(tile.polys, tile.header->polyCount)) {
    for (int index = 0; index < polygon.vertCount; ++index) {
      if (polygon.neis[index] != 0) continue;
      edges.emplace_back(searcher->CornerOf(polygon, index),
                         searcher->CornerOf(polygon, index + 1));
    }
  }
  return edges;
}

}  // namespace Runtime
