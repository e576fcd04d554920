/*
 * Declares the registration of the animation types without pulling in their headers.
 */
#pragma once

namespace Runtime {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace Runtime
