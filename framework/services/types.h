/*
 * Declares the registration of the service types; a forward-declared registry is enough for the
 * reference.
 */
#pragma once

namespace Runtime {
class TypeRegistry;
}

namespace Kezmo {

void RegisterServicesTypes(Runtime::TypeRegistry& types);

}  // namespace Kezmo
