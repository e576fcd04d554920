/*
 * Declares the one call that adds the kit's types to a registry.
 */
#pragma once

namespace Runtime {
class TypeRegistry;
}

namespace Kezmo::HyperCasual {

void RegisterKitTypes(Runtime::TypeRegistry& types);

}  // namespace Kezmo::HyperCasual
