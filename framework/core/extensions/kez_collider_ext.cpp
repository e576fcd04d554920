#include "framework/core/extensions/kez_collider_ext.h"

#include <algorithm>

#include "runtime/base/random.h"
#include "runtime/world/transform.h"

namespace Kezmo::Extensions {

using namespace Runtime;

bool KezColliderExt::IsColliding(Ref<Collider> collider, Ref<Collider> other) {
  return collider->WorldBounds().Intersects(other->WorldBounds());
}

bool KezColliderExt::IsColliding(Ref<Collider> collider, Colliders others) {
  return std::ranges::any_of(others, [&](auto other) { return IsColliding(collider, other); });
}

bool KezColliderExt::IsColliding(Colliders colliders, Ref<Collider> other) {
  return IsColliding(other, colliders);
}

bool KezColliderExt::IsColliding(Colliders colliders, Colliders others) {
  return std::ranges::any_of(colliders, [&](auto each) { return IsColliding(each, others); });
}

void KezColliderExt::DisableCollisions(Ref<Collider> collider) { collider->SetEnabled(false); }

Vector3 KezBoxColliderExt::GetRandomPoint(Ref<BoxCollider> src) {
  const Vector3 half = src->Size() / 2.0f;
  Vector3 offset;
  for (int axis = 0; axis < 3; ++axis) offset[axis] = Random::Range(-half[axis], half[axis]);
  return src->GetTransform().PointToWorld(src->Center() + offset);
}

}  // namespace Kezmo::Extensions
