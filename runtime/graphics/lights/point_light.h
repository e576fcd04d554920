#pragma once

#include "runtime/graphics/frame/lighting.h"
#include "runtime/world/component.h"

namespace Runtime {

class DrawListBuilder;

/// Shines all round from its object, and casts no shadows.
class PointLight : public Component {
 public:
  static void Describe(TypeBuilder<PointLight>& type);

  /// Adds every running one to the frame.
  static void GatherAll(DrawListBuilder& frame);

  /// Its light as it would be at `position`, times `strength`.
  Lamp LampAt(Vector3 position, float strength = 1) const;

  void OnEnable() override;
  void OnDisable() override;

  Color color;
  float intensity = 1;
  float range = 5;
};

}  // namespace Runtime
