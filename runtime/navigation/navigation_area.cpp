/*
 * Registers a component's area number and walkable flag for reflection; the number goes through a
 * setter that keeps the old value when it throws.
 */
#include "runtime/navigation/navigation_area.h"

#include "runtime/base/errors.h"
#include "runtime/reflect/type_builder.h"

namespace Runtime {

void NavigationArea::Describe(TypeBuilder<NavigationArea>& type) {
  type.Field("isWalkable", &NavigationArea::isWalkable);
  type.Property("area", &NavigationArea::Area, &NavigationArea::SetArea);
}

void NavigationArea::SetArea(int newArea) {
  if (newArea < 0 || newArea >= kCount) {
    throw ArgumentOutOfRangeError("area", "An area is a number from 0 to 15");
  }
  area = newArea;
}

}  // namespace Runtime
