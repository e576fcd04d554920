#pragma once

#include "runtime/reflect/type_registry.h"

namespace Runtime {

/// Also makes the run draw its frames, when it has a Display.
void RegisterGraphicsTypes(TypeRegistry& types);

}  // namespace Runtime
