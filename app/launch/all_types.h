#pragma once

#include "runtime/reflect/type_registry.h"

namespace Launch {

/// The types of every floor, lowest first.
Runtime::TypeRegistry AllTypes();

}  // namespace Launch
