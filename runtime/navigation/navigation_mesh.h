#pragma once

#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "runtime/navigation/navigation.h"

namespace Runtime {

/// The polygons of one surface, and Detour's searches over them.
class NavigationMesh {
 public:
  /// Takes over a tile that Detour has packed, which lies within `bounds`.
  NavigationMesh(std::span<unsigned char> tile, const Bounds& bounds);
  ~NavigationMesh();

  std::optional<NavigationHit> NearestPoint(Vector3 point, float maxDistance, int areaMask);
  NavigationPath FindPath(Vector3 from, Vector3 to, int areaMask);

  /// The edges that have no polygon beyond them.
  std::vector<std::pair<Vector3, Vector3>> Outline() const;

 private:
  struct Searcher;

  std::unique_ptr<Searcher> searcher;
};

}  // namespace Runtime
