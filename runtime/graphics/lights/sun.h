#pragma once

#include "runtime/graphics/frame/lighting.h"
#include "runtime/world/component.h"

namespace Runtime {

/// Shines along its object's +z. The first running one counts; a scene without one has a default.
class Sun : public Component {
 public:
  static void Describe(TypeBuilder<Sun>& type);
  void OnValidate() override;

  Sunlight Light() const;

  Color color = Sunlight().color;
  float intensity = Sunlight().intensity;
  float shadowStrength = Sunlight().shadowStrength;
  float shadowDistance = Sunlight().shadowDistance;
};

}  // namespace Runtime
