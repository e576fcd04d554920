#pragma once

#include "runtime/graphics/renderers/material.h"
#include "runtime/world/component.h"

namespace Runtime {

class DrawListBuilder;

/// Anything in the world that is drawn while it is enabled and its object is active.
class Renderer : public Component {
 public:
  static void Describe(TypeBuilder<Renderer>& type);

  /// What it is drawn with: its own material once it has one, else the shared one. May be false.
  Ref<Material> GetMaterial() const { return ownMaterial ? ownMaterial : material; }
  /// Shares `newMaterial`, and destroys any other that it had for itself.
  void SetMaterial(Ref<Material> newMaterial);
  /// A copy that only this renderer is drawn with, made once and destroyed along with it.
  Ref<Material> OwnMaterial();

  virtual Bounds WorldBounds() const = 0;

  /// Adds what it looks like to a frame that is drawn. It must not change the simulation.
  virtual void Gather(DrawListBuilder& frame) = 0;

 private:
  Ref<Material> material;
  Ref<Material> ownMaterial;
  Disposable ownership;
};

}  // namespace Runtime
