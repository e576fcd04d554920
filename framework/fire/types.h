/*
 * Declares the function that adds the fire classes to a registry.
 */
#pragma once

namespace Runtime {
class TypeRegistry;
}

namespace Kezmo {

void RegisterFireTypes(Runtime::TypeRegistry& types);

}  // namespace Kezmo
