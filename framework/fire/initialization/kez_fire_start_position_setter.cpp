/*
 * Finds a point for a fire to start at, either on the box around a nearby collider or at a random
 * mesh vertex. Execute stores it through SetFireStartPosition, so the fire creator calls Execute
 * first and then reads FireStartPosition.
 */
#include "framework/fire/initialization/kez_fire_start_position_setter.h"

#include "runtime/base/random.h"
#include "runtime/graphics/renderers/mesh_renderer.h"
#include "runtime/physics/physics.h"

namespace Kezmo::Systems::FireSystem::Initialization {

using namespace Runtime;

namespace {

constexpr float kRadiusStep = 0.1f;
constexpr float kLargestRadius = 100;

}  // namespace

void KezFireStartPositionSetter::Describe(TypeBuilder<KezFireStartPositionSetter>& type) {
  type.Field("fireStartPosition", &KezFireStartPositionSetter::fireStartPosition);
}

void KezNearestColliderFireStartPositionSetter::Execute() {
  const Vector3 position = GetTransform().Position();
  std::vector<Ref<Collider>> found;
  for (float radius = 0; radius <= kLargestRadius; radius += kRadiusStep) {
    // One collider is enough, because the sphere grows by 0.1 at a time and the first one it meets
    // is the nearest to within such a step.
    Physics::CollidersInSphere(position, radius, Physics::kDefaultLayers, found, /*limit=*/1);
    if (found.empty()) continue;
    const Bounds bounds = found.front()->WorldBounds();
    // With a box from (0, 0, 0) to (2, 2, 2), the position (5, 1, -1) becomes (2, 1, 0); a
    // position inside the box stays as it is.
    return SetFireStartPosition(glm::clamp(position, bounds.min, bounds.max));
  }
  Log::Warning("{} has no collider within {} units to start a fire on", LogName(), kLargestRadius);
}

void KezRandomMeshFilterFireStartPositionSetter::Execute() {
  Ref<MeshRenderer> filter = Find<MeshRenderer>();
  if (!filter) filter = GetObject().FindInChildren<MeshRenderer>();
  if (!filter || !filter->GetMesh() || filter->GetMesh()->Vertices().empty()) {
    return Log::Info("Didn't found any MeshFilter to set fire start position.");
  }
  const std::vector<Vector3>& vertices = filter->GetMesh()->Vertices();
  const Vector3 vertex = vertices[Random::Range(0, static_cast<int>(vertices.size()))];
  // Mesh vertices are local to the renderer's transform.
  SetFireStartPosition(filter->GetTransform().PointToWorld(vertex));
}

}  // namespace Kezmo::Systems::FireSystem::Initialization
