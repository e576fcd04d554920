/*
 * Runs the screens that close a level. At its first frame a view subscribes to its buttons and to
 * the event of its outcome, then hides. The event leads through ShowWithDelay to Show, and a click
 * leads back to Hide and a request on the message bus for the next level or a restart.
 */
#include "kit/views/khc_end_level_views.h"

#include "framework/core/bus/kez_message_bus.h"
#include "framework/engine/effects/kez_effects_player.h"
#include "runtime/world/world.h"

namespace Kezmo::HyperCasual::Presentation::View::Level {

using namespace Runtime;
using Reactive::KezMessageBus;

void KhcEndLevelViewBase::Describe(TypeBuilder<KhcEndLevelViewBase>& type) {
  type.Base<KhcBaseView>();
  type.Field("defaultShowViewDelaySeconds", &KhcEndLevelViewBase::defaultShowViewDelaySeconds);
  type.Field("nextButton", &KhcEndLevelViewBase::nextButton);
  type.Field("restartButton", &KhcEndLevelViewBase::restartButton);
}

void KhcEndLevelViewBase::ShowWithDelay(std::optional<TimeSpan> delay) {
  // A delay that is given wins even when it is zero; only a missing one falls back on the view's
  // own, 0.75 seconds unless it is set otherwise.
  After(delay ? static_cast<float>(delay->TotalSeconds()) : DefaultShowViewDelaySeconds(),
        [this] { Show(); });
}

void KhcEndLevelViewBase::OnFirstFrame() {
  RegisterEventHandlers();
  Hide();
}

void KhcEndLevelViewBase::RegisterEventHandlers() {
  // Either button may be left unset, and then simply has no handler.
  if (NextButton()) {
    clicks.Add(NextButton()->OnClick().Subscribe(this, [this] { HandleOnNextButtonClick(); }));
  }
  if (RestartButton()) {
    clicks.Add(
        RestartButton()->OnClick().Subscribe(this, [this] { HandleOnRestartButtonClick(); }));
  }
}

void KhcEndLevelViewBase::HideAndAskForNextLevel() {
  // The view is already closing when the request goes out.
  Hide();
  KezMessageBus::Publish(KhcLevelEvents::OnLoadNext{});
}

void KhcEndLevelViewBase::HideAndAskForRestart() {
  Hide();
  KezMessageBus::Publish(KhcLevelEvents::OnRestart{});
}

void KhcSuccessLevelView::RegisterEventHandlers() {
  // The base call connects the buttons, which would do nothing without it.
  KhcEndLevelViewBase::RegisterEventHandlers();
  KezMessageBus::OnEvent<KhcLevelEvents::OnSuccess>().Subscribe(
      this, [this](const auto& event) { HandleOnSuccessLevelEvent(event); });
}

void KhcSuccessLevelView::HandleOnSuccessLevelEvent(const KhcLevelEvents::OnSuccess& event) {
  if (const auto effects = World::FindAny<Effects::KezEffectsPlayer>()) {
    // The position is optional, and without a player the view still shows.
    if (event.EffectsPlayerPosition) {
      effects->PlayAt(*event.EffectsPlayerPosition);
    } else {
      effects->Play();
    }
  }
  ShowWithDelay(event.ShowViewDelaySeconds);
}

void KhcFailLevelView::RegisterEventHandlers() {
  KhcEndLevelViewBase::RegisterEventHandlers();
  KezMessageBus::OnEvent<KhcLevelEvents::OnFail>().Subscribe(
      this, [this](const auto& event) { HandleOnFailLevelEvent(event); });
}

void KhcFailLevelView::HandleOnFailLevelEvent(const KhcLevelEvents::OnFail& event) {
  ShowWithDelay(event.ShowViewDelaySeconds);
}

}  // namespace Kezmo::HyperCasual::Presentation::View::Level
