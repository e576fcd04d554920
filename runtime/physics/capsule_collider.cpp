/*
 * Makes a capsule from a radius, a height and the object's scale, and asks for a new one when
 * either length changes.
 */
#include "runtime/physics/capsule_collider.h"

#include "runtime/physics/internal/collision_shape.h"
#include "runtime/physics/internal/limits.h"
#include "runtime/reflect/type_builder.h"

namespace Runtime {

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
  type.Base<PrimitiveCollider>();
  type.Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius);
  type.Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight);
}

void CapsuleCollider::SetRadius(float newRadius) {
  radius = CheckedLength(newRadius, "radius");
  Reshape();
}

void CapsuleCollider::SetHeight(float newHeight) {
  height = CheckedLength(newHeight, "height");
  Reshape();
}

std::shared_ptr<CollisionShape> CapsuleCollider::MakeShape(Vector3 scale) const {
  // Leaving out y keeps a stretch along the capsule from making it thicker. Radius 0.5 and height
  // 2 at scale (2, 3, 1) give 1 and 6.
  return CollisionShape::Capsule(radius * LargestOf({scale.x, 0, scale.z}),
                                 height * glm::abs(scale.y));
}

}  // namespace Runtime
