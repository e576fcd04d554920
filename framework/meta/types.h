/*
 * Declares the registration of the meta types, needing only the registry's name.
 */
#pragma once

namespace Runtime {
class TypeRegistry;
}

namespace Kezmo {

void RegisterMetaTypes(Runtime::TypeRegistry& types);

}  // namespace Kezmo
