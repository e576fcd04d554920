#pragma once

#include <span>

#include "runtime/physics/box_collider.h"

namespace Kezmo::Extensions {
namespace KezColliderExt {

using Colliders = std::span<const Runtime::Ref<Runtime::Collider>>;

/// Whether the world bounds of any pair intersect or touch. Their shapes are not looked at.
bool IsColliding(Runtime::Ref<Runtime::Collider> collider, Runtime::Ref<Runtime::Collider> other);
bool IsColliding(Runtime::Ref<Runtime::Collider> collider, Colliders others);
bool IsColliding(Colliders colliders, Runtime::Ref<Runtime::Collider> other);
bool IsColliding(Colliders colliders, Colliders others);

void DisableCollisions(Runtime::Ref<Runtime::Collider> collider);

}  // namespace KezColliderExt

namespace KezBoxColliderExt {

/// Somewhere inside the box, in the world.
Runtime::Vector3 GetRandomPoint(Runtime::Ref<Runtime::BoxCollider> src);

}  // namespace KezBoxColliderExt
}  // namespace Kezmo::Extensions
