/*
 * Writes the stored value to the renderers' materials on the first frame and again at each
 * SetValue. UpdateValue does the writing, first on the object's own renderer and then, if wanted,
 * on those found among its children.
 */
#include "framework/engine/effects/kez_material_render_queue_setter.h"

#include "runtime/graphics/renderers/material.h"
#include "runtime/graphics/renderers/renderer.h"

namespace Kezmo {

using namespace Runtime;

void KezMaterialRenderQueueSetter::Describe(TypeBuilder<KezMaterialRenderQueueSetter>& type) {
  type.Field("value", &KezMaterialRenderQueueSetter::value);
  type.Field("isIncludeSelf", &KezMaterialRenderQueueSetter::isIncludeSelf);
  type.Field("isIncludeChildren", &KezMaterialRenderQueueSetter::isIncludeChildren);
  type.Field("isIncludeChildrenInactiveRenderers",
             &KezMaterialRenderQueueSetter::isIncludeChildrenInactiveRenderers);
}

void KezMaterialRenderQueueSetter::SetValue(int renderQueue) {
  // Stored as well as applied, because OnFirstFrame applies Value() and would otherwise undo an
  // earlier call.
  value = renderQueue;
  UpdateValue(renderQueue);
}

void KezMaterialRenderQueueSetter::UpdateValue(int renderQueue) {
  if (const Ref<Renderer> own = Find<Renderer>(); own && isIncludeSelf) {
    own->OwnMaterial()->SetRenderQueue(renderQueue);
  }
  if (!isIncludeChildren) return;
  const auto inactive = isIncludeChildrenInactiveRenderers ? Inactive::Included : Inactive::Skipped;
  // With both flags set, the object's own renderer gets the same value twice, which does no harm.
  for (const Ref<Renderer>& renderer : GetObject().FindAllInChildren<Renderer>(inactive)) {
    renderer->OwnMaterial()->SetRenderQueue(renderQueue);
  }
}

}  // namespace Kezmo
