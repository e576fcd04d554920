/*
 * Puts a given material on the object's mesh and then fades that material to 0 over one second.
 */
#include "game/extras/deneme.h"

#include "runtime/graphics/renderers/material.h"
#include "runtime/graphics/renderers/mesh_renderer.h"

namespace Kezmo::APP_NAME {

using namespace Runtime;

void deneme::Describe(TypeBuilder<deneme>& type) { type.Field("mat", &deneme::mat); }

void deneme::sadsas() {
  Find<MeshRenderer>()->SetMaterial(mat);
  Animate(mat).Fade(0, 1);
}

}  // namespace Kezmo::APP_NAME
