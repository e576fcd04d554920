#pragma once

#include "runtime/base/sequence.h"
#include "runtime/reflect/type_info.h"

namespace Kezmo::Extensions::KezTypeExt {

/// Implementing an interface does not count.
bool IsTypeOrSubclassOf(const Runtime::TypeInfo& src, const Runtime::TypeInfo& type);

/// Every type that is not abstract in the module that holds `type`, related to it or not.
Runtime::Sequence<const Runtime::TypeInfo*> GetConcreteTypes(const Runtime::TypeInfo& type);
Runtime::Sequence<const Runtime::TypeInfo*> GetConcreteTypesSubclassOf(
    const Runtime::TypeInfo& type);

}  // namespace Kezmo::Extensions::KezTypeExt
