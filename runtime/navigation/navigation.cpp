/*
 * Answers point and path queries by asking the mesh of each running surface and keeping the
 * nearest hit together with its mesh. A path is then searched on that one mesh alone.
 */
#include "runtime/navigation/navigation.h"

#include "runtime/navigation/navigation_mesh.h"
#include "runtime/navigation/navigation_surface.h"

namespace Runtime {
namespace {

struct Nearest {
  NavigationMesh* mesh = nullptr;
  std::optional<NavigationHit> hit;
};

Nearest NearestOfAll(Vector3 point, float maxDistance, int areaMask) {
  Nearest nearest;
  for (NavigationSurface* surface : NavigationSurface::Running()) {
    NavigationMesh* mesh = surface->GetMesh();
    const auto hit = mesh ? mesh->NearestPoint(point, maxDistance, areaMask) : std::nullopt;
    if (!hit) continue;
    nearest = {mesh, hit};
    // Later surfaces must match or beat this hit: with a reach of 5 and a hit at 2, the next one
    // is asked within 2.
    maxDistance = hit->distance;
  }
  return nearest;
}

}  // namespace

std::optional<NavigationHit> Navigation::NearestPoint(Vector3 point, float maxDistance,
                                                      int areaMask) {
  return NearestOfAll(point, maxDistance, areaMask).hit;
}

NavigationPath Navigation::FindPath(Vector3 from, Vector3 to, int areaMask) {
  NavigationMesh* mesh = NearestOfAll(from, kPathReach, areaMask).mesh;
  return mesh ? mesh->FindPath(from, to, areaMask) : NavigationPath();
}

}  // namespace Runtime
