/*
 * Declares the function that adds the navigation components to a registry.
 */
#pragma once

namespace Runtime {

class TypeRegistry;

void RegisterNavigationTypes(TypeRegistry& types);

}  // namespace Runtime
