/*
 * Lets a program add the user interface components to its type registry.
 */
#pragma once

#include "runtime/reflect/type_registry.h"

namespace Runtime {

void RegisterUiTypes(TypeRegistry& types);

}  // namespace Runtime
