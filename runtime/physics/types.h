/*
 * Declares how the physics types get into a TypeRegistry.
 */
#pragma once

namespace Runtime {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace Runtime
