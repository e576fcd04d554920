/*
 * Declares the call that enters the sample classes in a registry.
 */
#pragma once

#include "runtime/reflect/type_registry.h"

namespace Samples {

void RegisterSampleTypes(Runtime::TypeRegistry& types);

}  // namespace Samples
