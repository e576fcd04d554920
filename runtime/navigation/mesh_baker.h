#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "runtime/navigation/navigation_mesh.h"
#include "runtime/navigation/navigation_surface.h"

namespace Runtime {

/// One solid piece of a scene.
struct Terrain {
  std::vector<Vector3> corners;  ///< In the world, three for each triangle.
  std::optional<int> area = 0;   ///< None for what is only in the way.
};

/// Null when there is nowhere to walk. Throws InvalidOperationError for terrain that is too large.
std::unique_ptr<NavigationMesh> BakeNavigationMesh(std::span<const Terrain> terrain,
                                                   const NavigationSettings& settings);

}  // namespace Runtime
