#include "framework/engine/views/kez_boot_view.h"

#include <algorithm>

#include "framework/core/extensions/kez_component_ext.h"
#include "runtime/world/world.h"

namespace Kezmo::Presentation::View {

using namespace Runtime;

void KezBootView::Describe(TypeBuilder<KezBootView>& type) {
  type.Base<KezBaseView>();
  type.Field("canvas", &KezBootView::canvas);
}

void KezBootView::OnCreate() {
  int highest = Canvas()->sortingOrder;
  for (const auto& other : World::FindEvery<Runtime::Canvas>()) {
    highest = std::max(highest, other->sortingOrder);
  }
  Canvas()->sortingOrder = highest + 1;
  SetCovering(true);
}

Ref<Runtime::Canvas> KezBootView::Canvas() {
  if (!canvas) canvas = Extensions::KezComponentExt::GetOrAddComponent<Runtime::Canvas>(*this);
  return canvas;
}

void KezBootView::SetCovering(bool covers) {
  CanvasGroup()->SetAlpha(covers ? 1 : 0);
  CanvasGroup()->blocksPointer = covers;
  CanvasGroup()->interactable = covers;
}

}  // namespace Kezmo::Presentation::View
