/*
 * Makes bodies and colliders known to the type registry; a new physics type has to join this list
 * to be registered here.
 */
#include "runtime/physics/types.h"

#include "runtime/physics/body.h"
#include "runtime/physics/box_collider.h"
#include "runtime/physics/capsule_collider.h"
#include "runtime/physics/mesh_collider.h"
#include "runtime/physics/sphere_collider.h"
#include "runtime/reflect/type_registry.h"

namespace Runtime {

void RegisterPhysicsTypes(TypeRegistry& types) {
  types.Add<Body, Collider, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider>("runtime");
}

}  // namespace Runtime
