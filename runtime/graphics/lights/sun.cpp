/*
 * Describes and checks a sun's settings, and joins them to its object's direction as a Sunlight.
 */
#include "runtime/graphics/lights/sun.h"

#include "runtime/base/errors.h"
#include "runtime/reflect/type_builder.h"
#include "runtime/world/transform.h"

namespace Runtime {

void Sun::Describe(TypeBuilder<Sun>& type) {
  type.Field("color", &Sun::color);
  type.Field("intensity", &Sun::intensity);
  type.Field("shadowStrength", &Sun::shadowStrength);
  type.Field("shadowDistance", &Sun::shadowDistance);
}

void Sun::OnValidate() {
  // ShadowMap::Covering divides by a texel size that is proportional to this distance.
  if (shadowDistance <= 0) throw FormatError("shadowDistance must be above 0");
}

Sunlight Sun::Light() const {
  // The order must match Sunlight's fields; the last three are all floats, so a swap would still
  // compile.
  return {GetTransform().Forward(), color, intensity, shadowStrength, shadowDistance};
}

}  // namespace Runtime
