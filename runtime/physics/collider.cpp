/*
 * Lists a collider with the simulation while it is enabled, and marks its entry as outdated when
 * its form changes. The new shape is made at the next refresh, not in the setter.
 */
#include "runtime/physics/collider.h"

#include "runtime/physics/body.h"
#include "runtime/physics/internal/limits.h"
#include "runtime/physics/simulation.h"
#include "runtime/world/scene_object.h"

namespace Runtime {

void Collider::Describe(TypeBuilder<Collider>& type) {
  type.Field("isTrigger", &Collider::isTrigger);
}

Bounds Collider::WorldBounds() const {
  if (entry) {
    Run::Get<Simulation>().Colliders().Refresh();
    return entry->bounds;
  }
  // A collider that is not running has no entry to read, so a temporary one works out the bounds
  // for this call.
  ColliderEntry unlisted;
  unlisted.Follow(*this);
  return unlisted.bounds;
}

Ref<Body> Collider::GetBody() const {
  for (const Transform* holder = &GetTransform(); holder; holder = holder->Parent().Get()) {
    const Ref<Body> body = holder->GetObject().Find<Body>();
    if (body && body->IsEnabled()) return body;
  }
  return nullptr;
}

void Collider::OnEnable() { Run::Get<Simulation>().Add(*this); }

void Collider::OnDisable() { Run::Get<Simulation>().Remove(*this); }

void Collider::Reshape() {
  if (!entry) return;
  // Follow keeps a shape whose scale still fits. Forgetting the scale makes it build another, even
  // though only the form has changed.
  entry->scale = {};
  entry->OnTransformMoved();
}

void PrimitiveCollider::Describe(TypeBuilder<PrimitiveCollider>& type) {
  type.Base<Collider>();
  type.Property("center", &PrimitiveCollider::Center, &PrimitiveCollider::SetCenter);
}

void PrimitiveCollider::SetCenter(Vector3 newCenter) {
  center = CheckedVector(newCenter, "center");
  Reshape();
}

}  // namespace Runtime
