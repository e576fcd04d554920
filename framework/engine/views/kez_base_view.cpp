#include "framework/engine/views/kez_base_view.h"

#include "framework/core/extensions/kez_component_ext.h"

namespace Kezmo::Presentation::View {

using namespace Runtime;

namespace {

constexpr float kFadeSeconds = 0.25f;

}  // namespace

void KezBaseView::Describe(TypeBuilder<KezBaseView>& type) {
  type.Field("canvasGroup", &KezBaseView::canvasGroup);
}

void KezBaseView::Show() {
  // First, because the end of an interrupted Hide deactivates the object.
  Tween::CompleteAllOf(CanvasGroup());
  ChangeVisibilitySelf(true);
  CanvasGroup()->interactable = true;
  Animate(CanvasGroup()).Fade(1, kFadeSeconds).InRealTime().Then([this] {
    CanvasGroup()->blocksPointer = true;
  });
}

void KezBaseView::Hide() {
  CanvasGroup()->interactable = false;
  Tween::CompleteAllOf(CanvasGroup());
  Animate(CanvasGroup()).Fade(0, kFadeSeconds).InRealTime().Then([this] {
    CanvasGroup()->blocksPointer = false;
    ChangeVisibilitySelf(false);
  });
}

void KezBaseView::ShowInstantly() {
  ChangeVisibilitySelf(true);
  CanvasGroup()->interactable = true;
  CanvasGroup()->blocksPointer = true;
}

void KezBaseView::HideInstantly() {
  CanvasGroup()->interactable = false;
  CanvasGroup()->blocksPointer = false;
  ChangeVisibilitySelf(false);
}

Ref<Runtime::CanvasGroup> KezBaseView::CanvasGroup() {
  if (!canvasGroup) {
    canvasGroup = Extensions::KezComponentExt::GetOrAddComponent<Runtime::CanvasGroup>(*this);
  }
  return canvasGroup;
}

void KezBaseView::ChangeVisibilitySelf(bool value) {
  if (CanChangeVisibilitySelf()) GetObject().SetActive(value);
}

}  // namespace Kezmo::Presentation::View
