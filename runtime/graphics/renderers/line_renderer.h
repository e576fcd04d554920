#pragma once

#include <vector>

#include "runtime/graphics/renderers/renderer.h"

namespace Runtime {

/// Draws a band through points of the world, turned towards the camera.
class LineRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<LineRenderer>& type);

  Bounds WorldBounds() const override;
  void Gather(DrawListBuilder& frame) override;

  std::vector<Vector3> points;
  float width = 0.1f;
  Color color;  ///< Multiplies the material's. Without a material the line is unlit.
};

}  // namespace Runtime
