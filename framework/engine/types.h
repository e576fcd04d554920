#pragma once

namespace Runtime {
class TypeRegistry;
}

namespace Kezmo {

void RegisterEngineTypes(Runtime::TypeRegistry& types);

}  // namespace Kezmo
