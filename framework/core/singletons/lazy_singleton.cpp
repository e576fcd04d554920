/*
 * Builds the messages for failed singleton reads outside the templates, so that their header needs
 * neither fmt nor the error classes.
 */
#include "framework/core/singletons/lazy_singleton.h"

#include <fmt/core.h>

#include "runtime/base/errors.h"
#include "runtime/reflect/type_info.h"

namespace Kezmo::DesignPatterns::Singleton {

using namespace Runtime;

void ThrowNotAnInstance(const Object& object, const std::type_info& wanted) {
  throw InvalidCastError(fmt::format("{} is no {}", object.GetType().fullName, FullNameOf(wanted)));
}

// LazySingleton and SingletonComponent both end up here when an instance's start-up asks for that
// instance again.
void ThrowReadDuringStartUp(const std::type_info& type) {
  throw InvalidOperationError(
      fmt::format("[{}] Instance was read from inside its own start-up", FullNameOf(type)));
}

}  // namespace Kezmo::DesignPatterns::Singleton
