/*
 * Turns a mesh's scaled triangles into a collision shape, falling back on the mesh of the object's
 * MeshRenderer.
 */
#include "runtime/physics/mesh_collider.h"

#include <algorithm>
#include <vector>

#include "runtime/graphics/renderers/mesh_renderer.h"
#include "runtime/physics/internal/collision_shape.h"
#include "runtime/physics/internal/limits.h"
#include "runtime/world/scene_object.h"

namespace Runtime {

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
  type.Base<Collider>();
  type.Field("mesh", &MeshCollider::mesh);
}

std::shared_ptr<CollisionShape> MeshCollider::MakeShape(Vector3 scale) const {
  const Ref<MeshRenderer> renderer = GetObject().Find<MeshRenderer>();
  const Ref<Mesh> source = !mesh && renderer ? renderer->GetMesh() : mesh;
  if (!source) return nullptr;

  const Geometry& geometry = *source->GetGeometry();
  std::vector<Vector3> corners;
  corners.reserve(geometry.triangles.size());
  // One corner for each index, so a cube of 12 triangles gives 36 corners, though it may have only
  // 8 vertices.
  for (const int index : geometry.triangles) corners.push_back(geometry.vertices[index] * scale);
  // Checked after scaling: a single corner beyond kLargestValue, such as 2000 under a scale of
  // 1000, is enough for no shape at all.
  if (corners.empty() || !std::ranges::all_of(corners, [](Vector3 at) { return IsInRange(at); })) {
    return nullptr;
  }
  return GetBody() ? CollisionShape::Hull(corners) : CollisionShape::Surface(corners);
}

}  // namespace Runtime
