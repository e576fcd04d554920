/*
 * Makes a box from its side lengths and the object's scale, and asks for a new one whenever the
 * sides change.
 */
#include "runtime/physics/box_collider.h"

#include "runtime/physics/internal/collision_shape.h"
#include "runtime/physics/internal/limits.h"
#include "runtime/reflect/type_builder.h"

namespace Runtime {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
  type.Base<PrimitiveCollider>();
  type.Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

void BoxCollider::SetSize(Vector3 newSize) {
  // Each side is checked before anything is stored, so a refused size leaves the old box whole.
  for (int axis = 0; axis < 3; ++axis) CheckedLength(newSize[axis], "size");
  size = newSize;
  Reshape();
}

std::shared_ptr<CollisionShape> BoxCollider::MakeShape(Vector3 scale) const {
  return CollisionShape::Box(size * glm::abs(scale));
}

}  // namespace Runtime
