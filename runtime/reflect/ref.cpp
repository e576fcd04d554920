/*
 * Ends the use of a dead Ref in an error that names the wanted type.
 */
#include "runtime/reflect/ref.h"

#include "runtime/base/errors.h"
#include "runtime/reflect/type_info.h"

namespace Runtime {

void ThrowMissing(const std::type_info& type) {
  throw NullReferenceError("A missing or destroyed " + FullNameOf(type) + " was used");
}

}  // namespace Runtime
