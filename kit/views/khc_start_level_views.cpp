/*
 * Takes a level from loaded to started. The load event shows the view, and a held pointer or a
 * button click, depending on the class, calls StartLevel, which hides the view and publishes the
 * start event. With auto skip, the first frame goes straight to StartLevel.
 */
#include "kit/views/khc_start_level_views.h"

#include "framework/core/bus/kez_message_bus.h"
#include "runtime/input/input.h"

namespace Kezmo::HyperCasual::Presentation::View::Level {

using namespace Runtime;
using Reactive::KezMessageBus;

void KhcStartLevelViewBase::Describe(TypeBuilder<KhcStartLevelViewBase>& type) {
  type.Base<KhcBaseView>();
  type.Field("isAutoSkipEnabled", &KhcStartLevelViewBase::isAutoSkipEnabled);
}

void KhcStartLevelViewBase::Show() {
  // With auto skip on, later load events don't bring the view up either.
  if (!IsAutoSkipEnabled()) KhcBaseView::Show();
}

void KhcStartLevelViewBase::StartLevel() {
  Hide();
  KezMessageBus::Publish(KhcLevelEvents::OnStart{});
}

void KhcStartLevelViewBase::OnFirstFrame() {
  RegisterEventHandlers();
  if (IsAutoSkipEnabled()) StartLevel();
}

void KhcStartLevelViewBase::RegisterEventHandlers() {
  KezMessageBus::OnEvent<KhcLevelEvents::OnLoad>().Subscribe(
      this, [this](const auto& event) { HandleOnLoadLevelEvent(event); });
}

void KhcStartLevelView::StartLevel() {
  // Set first, so that a pointer still held on the next frames does not start the level again
  // during the fade.
  IsInvokedStartLevel = true;
  KhcStartLevelViewBase::StartLevel();
}

void KhcStartLevelView::OnFrame() {
  if (!IsInvokedStartLevel && Input::IsPointerHeld()) StartLevel();
}

void KhcStartLevelButtonView::Describe(TypeBuilder<KhcStartLevelButtonView>& type) {
  type.Base<KhcStartLevelViewBase>();
  type.Field("button", &KhcStartLevelButtonView::Button);
}

void KhcStartLevelButtonView::RegisterEventHandlers() {
  KhcStartLevelViewBase::RegisterEventHandlers();
  // The subscription is kept so that UnRegisterEventHandlers can end it when the view is
  // destroyed.
  if (Button) click = Button->OnClick().Subscribe(this, [this] { StartLevel(); });
}

void KhcStartLevelButtonView::UnRegisterEventHandlers() {
  KhcStartLevelViewBase::UnRegisterEventHandlers();
  click.Dispose();
}

}  // namespace Kezmo::HyperCasual::Presentation::View::Level
