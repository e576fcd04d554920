#include "framework/engine/effects/kez_set_active_by_canvas_group_alpha.h"

#include "framework/core/extensions/kez_component_ext.h"

namespace Kezmo {

using namespace Runtime;

void KezSetActiveByCanvasGroupAlpha::Describe(TypeBuilder<KezSetActiveByCanvasGroupAlpha>& type) {
  type.Field("canvasGroup", &KezSetActiveByCanvasGroupAlpha::canvasGroup);
}

Ref<Runtime::CanvasGroup> KezSetActiveByCanvasGroupAlpha::CanvasGroup() {
  if (!canvasGroup) {
    canvasGroup = Extensions::KezComponentExt::GetOrAddComponent<Runtime::CanvasGroup>(*this);
  }
  return canvasGroup;
}

void KezSetActiveByCanvasGroupAlpha::RegisterEventHandlers() {
  float seen = CanvasGroup()->Alpha();
  EveryFrame([this, seen]() mutable {
    const float alpha = CanvasGroup()->Alpha();
    if (std::exchange(seen, alpha) != alpha) GetObject().SetActive(alpha > 0);
  });
  GetObject().SetActive(seen > 0);
}

}  // namespace Kezmo
