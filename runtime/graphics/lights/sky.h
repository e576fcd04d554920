#pragma once

#include "runtime/graphics/frame/lighting.h"
#include "runtime/world/component.h"

namespace Runtime {

/// A scene's atmosphere. The first running one counts; a scene without one has the defaults.
class Sky : public Component, public Atmosphere {
 public:
  static void Describe(TypeBuilder<Sky>& type);
  void OnValidate() override;
};

}  // namespace Runtime
