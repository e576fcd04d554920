/*
 * Hands its mesh to the frame with its object's matrix and its own colour; without a mesh it adds
 * nothing.
 */
#include "runtime/graphics/renderers/mesh_renderer.h"

#include "runtime/graphics/renderers/draw_list_builder.h"
#include "runtime/reflect/type_builder.h"
#include "runtime/world/transform.h"

namespace Runtime {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
  type.Base<Renderer>();
  type.Field("mesh", &MeshRenderer::mesh);
  type.Field("color", &MeshRenderer::color);
}

Bounds MeshRenderer::WorldBounds() const {
  // Without a mesh, a default box goes through the object's matrix, so callers still get bounds.
  return (mesh ? mesh->GetBounds() : Bounds()).Transformed(GetTransform().WorldMatrix());
}

void MeshRenderer::Gather(DrawListBuilder& frame) {
  if (mesh) frame.AddMesh(*mesh, GetMaterial(), {GetTransform().DrawnMatrix(), color});
}

}  // namespace Runtime
