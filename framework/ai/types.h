/*
 * Declares the registration of the AI types, with the registry only forward declared to keep
 * includes light.
 */
#pragma once

namespace Runtime {
class TypeRegistry;
}

namespace Kezmo {

void RegisterAiTypes(Runtime::TypeRegistry& types);

}  // namespace Kezmo
