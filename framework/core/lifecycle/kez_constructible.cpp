/*
 * Supplies the bounds check and the wrong-type error behind the typed lookup in Dependencies.
 */
#include "framework/core/lifecycle/kez_constructible.h"

#include <fmt/core.h>

#include "runtime/base/errors.h"
#include "runtime/reflect/type_info.h"

namespace Kezmo {

using namespace Runtime;

const Dependencies::Item& Dependencies::ItemAt(std::size_t index) const {
  if (index >= items.size()) {
    throw IndexOutOfRangeError(fmt::format("There is no dependency {} among {}", index, Count()));
  }
  return items[index];
}

void Dependencies::ThrowWrongType(std::size_t index, const std::type_info& wanted) const {
  // Asks the item for its own type, so it must not be null; At calls this only after checking
  // that.
  throw InvalidCastError(fmt::format("Dependency {} is a {}, not a {}", index,
                                     items[index]->GetType().fullName, FullNameOf(wanted)));
}

}  // namespace Kezmo
