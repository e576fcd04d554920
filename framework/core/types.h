#pragma once

namespace Runtime {
class TypeRegistry;
}

namespace Kezmo {

/// Also adds the start-up hooks that set up the default JSON settings.
void RegisterCoreTypes(Runtime::TypeRegistry& types);

}  // namespace Kezmo
