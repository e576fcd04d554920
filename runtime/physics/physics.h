#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

#include "runtime/physics/collider.h"
#include "runtime/world/layers.h"

namespace Runtime {

/// Where a cast met a collider.
struct Hit {
  Ref<Collider> collider;
  Vector3 point;
  Vector3 normal;
  float distance = 0;  ///< How far the ray, or the sphere's centre, came.

  /// That of the collider's body if it has one, else its own.
  Ref<SceneObject> GetObject() const;
};

/// Queries see every running collider where it is right now, triggers too. Directions may have any
/// length; one without a length, or an argument that is no number, finds nothing. Main thread only.
namespace Physics {

/// Every layer but number 2, which is there to hide from queries.
inline constexpr LayerMask kDefaultLayers{~LayerMask::Of(2).value};
inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

constexpr Vector3 Gravity() { return {0, -9.81f, 0}; }

/// The nearest hit. A ray passes out of a collider that it starts in.
std::optional<Hit> CastRay(Vector3 origin, Vector3 direction, float maxDistance = kUnlimited,
                           LayerMask mask = kDefaultLayers);

std::optional<Hit> CastLine(Vector3 from, Vector3 to, LayerMask mask = kDefaultLayers);

/// The nearest hit. A collider that the sphere overlaps from the start is hit at `origin`.
std::optional<Hit> CastSphere(Vector3 origin, float radius, Vector3 direction,
                              float maxDistance = kUnlimited, LayerMask mask = kDefaultLayers);

/// Refills `found` with the first `limit` colliders that touch the sphere, oldest first. With a
/// vector that is reused, it allocates nothing.
void CollidersInSphere(Vector3 center, float radius, LayerMask mask,
                       std::vector<Ref<Collider>>& found,
                       std::size_t limit = std::numeric_limits<std::size_t>::max());

}  // namespace Physics
}  // namespace Runtime
