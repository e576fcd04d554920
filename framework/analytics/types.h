/*
 * Declares the analytics registration; a forward declaration suffices for the reference parameter.
 */
#pragma once

namespace Runtime {
class TypeRegistry;
}

namespace Kezmo {

void RegisterAnalyticsTypes(Runtime::TypeRegistry& types);

}  // namespace Kezmo
