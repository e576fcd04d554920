#pragma once

#include <optional>
#include <vector>

#include "runtime/base/math.h"

namespace Runtime {

/// A point on a navigation mesh.
struct NavigationHit {
  Vector3 position;
  Vector3 normal;
  float distance = 0;  ///< From the point that was asked about.
  int mask = 0;        ///< The bit of the area that it lies in.
};

struct NavigationPath {
  /// The start, each turn and the end. Empty when there is no route at all.
  std::vector<Vector3> corners;
  /// False when it only leads as near to the goal as one can get.
  bool isComplete = false;
};

/// Queries over every running NavigationSurface; with none, they find nothing. A mask has a bit for
/// each area that counts. Main thread only.
namespace Navigation {

inline constexpr int kAllAreas = -1;
/// How far from a mesh the two ends of a path may be.
inline constexpr float kPathReach = 2;

std::optional<NavigationHit> NearestPoint(Vector3 point, float maxDistance,
                                          int areaMask = kAllAreas);

/// It stays on the surface that is nearest to `from`.
NavigationPath FindPath(Vector3 from, Vector3 to, int areaMask = kAllAreas);

}  // namespace Navigation
}  // namespace Runtime
