/*
 * Adds the surface and area components to a type registry under the name "runtime".
 */
#include "runtime/navigation/types.h"

#include "runtime/navigation/navigation_area.h"
#include "runtime/navigation/navigation_surface.h"
#include "runtime/reflect/type_registry.h"

namespace Runtime {

void RegisterNavigationTypes(TypeRegistry& types) {
  types.Add<NavigationSurface, NavigationArea>("runtime");
}

}  // namespace Runtime
