/*
 * Answers casts and overlap queries against the colliders of the running Simulation. Ray, line and
 * sphere casts all end in one Cast, which takes the colliders around the whole way and shortens
 * its reach with each nearer hit. The sphere query uses the same lookup, then tests the shapes
 * themselves.
 */
#include "runtime/physics/physics.h"

#include <algorithm>

#include "runtime/physics/body.h"
#include "runtime/physics/internal/limits.h"
#include "runtime/physics/simulation.h"
#include "runtime/world/scene_object.h"

namespace Runtime {
namespace {

// The layer is that of the collider's own object, not of its body's.
bool IsOn(LayerMask mask, const ColliderEntry& entry) {
  return mask.Has(entry.collider->GetObject().Layer());
}

std::span<ColliderEntry* const> CollidersAround(Vector3 from, Vector3 to, float radius) {
  // The negated comparison turns away a NaN radius as well as a negative one.
  if (!IsInRange(from) || !(radius >= 0)) return {};
  return Run::Get<Simulation>().Colliders().Within(
      {glm::min(from, to) - radius, glm::max(from, to) + radius});
}

/// With a radius of 0 it casts a ray.
std::optional<Hit> Cast(Vector3 origin, float radius, Vector3 direction, float reach,
                        LayerMask mask) {
  const Ray ray{origin, Normalized(direction)};
  if (!IsInRange(ray.direction) || ray.direction == Vector3() || !(reach >= 0)) return {};
  // An infinite reach has to be cut before the multiplication below, where infinity times a
  // direction's 0 would be NaN.
  reach = std::min(reach, kLargestValue);

  std::optional<Hit> nearest;
  for (ColliderEntry* entry : CollidersAround(origin, origin + ray.direction * reach, radius)) {
    if (!IsOn(mask, *entry)) continue;
    const std::optional<ShapeHit> hit = entry->placed.Cast(ray, radius, reach);
    // After the first hit, `reach` is its distance, so a later collider must be strictly nearer;
    // at equal distances the earlier one stays.
    if (!hit || (nearest && hit->distance >= reach)) continue;
    nearest = {entry->collider, hit->point, hit->normal, hit->distance};
    reach = hit->distance;
  }
  return nearest;
}

}  // namespace

Ref<SceneObject> Hit::GetObject() const {
  const Ref<Body> body = collider->GetBody();
  return body ? body->GetObject() : collider->GetObject();
}

std::optional<Hit> Physics::CastRay(Vector3 origin, Vector3 direction, float maxDistance,
                                    LayerMask mask) {
  return Cast(origin, 0, direction, maxDistance, mask);
}

std::optional<Hit> Physics::CastLine(Vector3 from, Vector3 to, LayerMask mask) {
  return Cast(from, 0, to - from, glm::distance(from, to), mask);
}

std::optional<Hit> Physics::CastSphere(Vector3 origin, float radius, Vector3 direction,
                                       float maxDistance, LayerMask mask) {
  // NaN comes through std::min only as its first argument, and CollidersAround then turns it away.
  // Swapped, it would become kLargestValue.
  return Cast(origin, std::min(radius, kLargestValue), direction, maxDistance, mask);
}

void Physics::CollidersInSphere(Vector3 center, float radius, LayerMask mask,
                                std::vector<Ref<Collider>>& found, std::size_t limit) {
  found.clear();
  radius = std::min(radius, kLargestValue);
  for (ColliderEntry* entry : CollidersAround(center, center, radius)) {
    // Tested before adding, so a limit of 0 leaves `found` empty.
    if (found.size() == limit) return;
    if (IsOn(mask, *entry) && entry->placed.TouchesSphere(center, radius)) {
      found.emplace_back(entry->collider);
    }
  }
}

}  // namespace Runtime
