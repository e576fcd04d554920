/*
 * Runs the update dialog from its hidden start to its removal. OnCreate subscribes to the version
 * events and the buttons, hides the view and starts a timer. An OnUpdate event shows it, while
 * OnLatest, a click on either button or the end of the timer destroys its object. OnDestroy then
 * cancels the timer and drops the click listeners.
 */
#include "framework/services/store/kez_update_app_version_view.h"

#include "framework/core/bus/kez_message_bus.h"
#include "runtime/sdk/url_opener.h"
#include "runtime/world/application.h"

namespace Kezmo::Presentation::View::Web::Api::Store {

using namespace Runtime;
using Reactive::KezMessageBus;

namespace {

// Counted from creation, not from showing: an update that arrives after three seconds leaves the
// player two to answer.
constexpr float kLifeSeconds = 5;

}  // namespace

void KezUpdateAppVersionView::Describe(TypeBuilder<KezUpdateAppVersionView>& type) {
  type.Base<KezBaseView>();
  type.Field("AppleAppId", &KezUpdateAppVersionView::appleAppId);
  type.Field("CancelButton", &KezUpdateAppVersionView::cancelButton);
  type.Field("OkButton", &KezUpdateAppVersionView::okButton);
}

void KezUpdateAppVersionView::OnCreate() {
  RegisterEventHandlers();
  HideInstantly();
  Tasks::Start(this, DestroyLater(), CancellationToken());
}

void KezUpdateAppVersionView::OnDestroy() {
  destruction.Cancel();
  UnRegisterEventHandlers();
}

void KezUpdateAppVersionView::Destroy() { GetObject().Destroy(); }

// Looks the bundle identifier up on each call instead of storing it, so the field stays empty
// until one is set.
std::string KezUpdateAppVersionView::ApplicationIdentifier() const {
  if (!applicationIdentifier.empty()) return applicationIdentifier;
  return Application::Current().Settings().bundleIdentifier;
}

void KezUpdateAppVersionView::SetApplicationIdentifier(std::string value) {
  if (!value.empty()) applicationIdentifier = std::move(value);
}

void KezUpdateAppVersionView::RegisterEventHandlers() {
  KezMessageBus::OnEvent<VersionEvents::OnLatest>().Subscribe(
      this, [this](VersionEvents::OnLatest& event) { HandleOnVersionLatestEvent(event); });
  KezMessageBus::OnEvent<VersionEvents::OnUpdate>().Subscribe(
      this, [this](VersionEvents::OnUpdate& event) { HandleOnVersionUpdateEvent(event); });

  // The click subscriptions are collected so that UnRegisterEventHandlers can end them together.
  if (const auto button = CancelButton()) {
    clickListeners.Add(button->OnClick().Subscribe(this, [this] { HandleOnCancelButtonClick(); }));
  }
  if (const auto button = OkButton()) {
    clickListeners.Add(button->OnClick().Subscribe(this, [this] { HandleOnOkButtonClick(); }));
  }
}

void KezUpdateAppVersionView::UnRegisterEventHandlers() { clickListeners.Clear(); }

void KezUpdateAppVersionView::HandleOnCancelButtonClick() { Destroy(); }

void KezUpdateAppVersionView::HandleOnOkButtonClick() {
  OpenUrl("market://details?id=" + ApplicationIdentifier());
  Destroy();
}

// Also reached when the store could not be asked. If the store's version is older than the
// installed one, no event comes and the timer removes the view.
void KezUpdateAppVersionView::HandleOnVersionLatestEvent(VersionEvents::OnLatest& /*event*/) {
  Destroy();
}

void KezUpdateAppVersionView::HandleOnVersionUpdateEvent(VersionEvents::OnUpdate& event) {
  // Set before showing, so that the OK button opens the page of the app that was checked.
  SetApplicationIdentifier(event.ApplicationIdentifier());
  Show();
}

Task<> KezUpdateAppVersionView::DestroyLater() {
  co_await Wait::Seconds(kLifeSeconds);
  Destroy();
}

}  // namespace Kezmo::Presentation::View::Web::Api::Store
