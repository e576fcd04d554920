#pragma once

#include "runtime/graphics/meshes/mesh.h"
#include "runtime/graphics/renderers/renderer.h"

namespace Runtime {

/// Draws a mesh where its object is.
class MeshRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<MeshRenderer>& type);

  Ref<Mesh> GetMesh() const { return mesh; }
  void SetMesh(Ref<Mesh> newMesh) { mesh = newMesh; }

  Bounds WorldBounds() const override;
  void Gather(DrawListBuilder& frame) override;

  Color color;  ///< Multiplies the material's, for this renderer alone.

 private:
  Ref<Mesh> mesh;
};

}  // namespace Runtime
