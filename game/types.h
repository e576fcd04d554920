/*
 * Declares the one call that registers the game's types.
 */
#pragma once

#include "runtime/reflect/type_registry.h"

namespace Kezmo::Ostrane {

void RegisterGameTypes(Runtime::TypeRegistry& types);

}  // namespace Kezmo::Ostrane
