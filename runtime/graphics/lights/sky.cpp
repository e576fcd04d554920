/*
 * Describes the fields that Sky inherits from Atmosphere and rejects values that leave a gradient
 * or fog no room.
 */
#include "runtime/graphics/lights/sky.h"

#include "runtime/base/errors.h"
#include "runtime/reflect/type_builder.h"

namespace Runtime {

void Sky::Describe(TypeBuilder<Sky>& type) {
  type.Field("top", &Sky::top);
  type.Field("horizon", &Sky::horizon);
  type.Field("bottom", &Sky::bottom);
  type.Field("gradientAngle", &Sky::gradientAngle);
  type.Field("skyLight", &Sky::skyLight);
  type.Field("groundLight", &Sky::groundLight);
  type.Field("fogStart", &Sky::fogStart);
  type.Field("fogEnd", &Sky::fogEnd);
}

void Sky::OnValidate() {
  if (gradientAngle <= 0) throw FormatError("gradientAngle must be above 0");
  // Equal depths are refused too: a fog from 50 to 50 would have no stretch to fade over.
  if (fogEnd <= fogStart) throw FormatError("fogEnd must be beyond fogStart");
}

}  // namespace Runtime
