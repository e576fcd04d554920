/*
 * Gives a sphere collider its checked radius and its scaled shape.
 */
#include "runtime/physics/sphere_collider.h"

#include "runtime/physics/internal/collision_shape.h"
#include "runtime/physics/internal/limits.h"
#include "runtime/reflect/type_builder.h"

namespace Runtime {

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
  type.Base<PrimitiveCollider>();
  type.Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

void SphereCollider::SetRadius(float newRadius) {
  // A refused value throws before the assignment, so the old radius stays.
  radius = CheckedLength(newRadius, "radius");
  Reshape();
}

std::shared_ptr<CollisionShape> SphereCollider::MakeShape(Vector3 scale) const {
  // A radius of 0.5 under a scale of (1, -3, 2) gives 1.5.
  return CollisionShape::Sphere(radius * LargestOf(scale));
}

}  // namespace Runtime
