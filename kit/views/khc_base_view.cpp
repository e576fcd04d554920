/*
 * Fades a screen through its canvas group and switches its input and its object along with the
 * fade. Showing and hiding mirror each other: the object is active for the whole of both fades.
 */
#include "kit/views/khc_base_view.h"

#include "framework/core/extensions/kez_component_ext.h"

namespace Kezmo::HyperCasual::Presentation::View {

using namespace Runtime;

namespace {

constexpr float kFadeSeconds = 0.25f;

}  // namespace

void KhcBaseView::Describe(TypeBuilder<KhcBaseView>& type) {
  type.Field("canvasGroup", &KhcBaseView::canvasGroup);
}

Ref<CanvasGroup> KhcBaseView::CanvasGroup() {
  if (!canvasGroup) {
    canvasGroup = Extensions::KezComponentExt::GetOrAddComponent<Runtime::CanvasGroup>(*this);
  }
  return canvasGroup;
}

void KhcBaseView::Hide() {
  // Its controls go dead at once, while the pointer stays blocked until the fade ends.
  CanvasGroup()->interactable = false;
  Animate(CanvasGroup()).Fade(0, kFadeSeconds).InRealTime().Then([this] {
    CanvasGroup()->blocksPointer = false;
    ChangeVisibilitySelf(false);
  });
}

void KhcBaseView::Show() {
  // This comes before the fade, which could not be seen on an inactive object.
  ChangeVisibilitySelf(true);
  CanvasGroup()->interactable = true;
  Animate(CanvasGroup()).Fade(1, kFadeSeconds).InRealTime().Then([this] {
    CanvasGroup()->blocksPointer = true;
  });
}

void KhcBaseView::ChangeVisibilitySelf(bool visible) {
  if (CanChangeVisibilitySelf()) GetObject().SetActive(visible);
}

}  // namespace Kezmo::HyperCasual::Presentation::View
