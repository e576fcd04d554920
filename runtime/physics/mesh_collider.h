#pragma once

#include "runtime/physics/collider.h"

namespace Runtime {

class Mesh;

/// The triangles of a mesh. As part of a Body, it is the smallest convex shape around them instead.
class MeshCollider final : public Collider {
 public:
  static void Describe(TypeBuilder<MeshCollider>& type);

 private:
  Vector3 LocalCenter() const override { return {}; }
  std::shared_ptr<CollisionShape> MakeShape(Vector3 scale) const override;

  Ref<Mesh> mesh;  ///< Without one, it takes that of its object's MeshRenderer.
};

}  // namespace Runtime
