/*
 * Declares the one call that enters the audio types in a registry.
 */
#pragma once

#include "runtime/reflect/type_registry.h"

namespace Runtime {

void RegisterAudioTypes(TypeRegistry& types);

}  // namespace Runtime
