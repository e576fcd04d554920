#pragma once

#include "runtime/graphics/renderers/renderer.h"
#include "runtime/graphics/text/lettering.h"

namespace Runtime {

/// A text in the plane of its object's x and y axes. It reads from left to right from either side,
/// and under any mirrored scale. It has no use for a material.
class WorldText : public Renderer, public Lettering {
 public:
  static void Describe(TypeBuilder<WorldText>& type);

  WorldText() : Lettering(/*size=*/1) {}

  Bounds WorldBounds() const override;
  void Gather(DrawListBuilder& frame) override;

  Vector2 box;  ///< The room that it has, about its object. A side of 0 sets no limit.
  /// Above that of the transparent things, it is drawn after them all, such as a panel behind it.
  int renderQueue = Material::kTransparentQueue;

 private:
  std::vector<Patch> PatchesAt(const Matrix& toWorld) const;
};

}  // namespace Runtime
