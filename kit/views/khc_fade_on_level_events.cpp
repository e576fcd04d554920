/*
 * Drives the alpha of one canvas group from the level's events. It subscribes on creation and
 * turns transparent at its first frame; the start event fades it in, and the end event fades it
 * out and then deactivates the object.
 */
#include "kit/views/khc_fade_on_level_events.h"

#include "framework/core/bus/kez_message_bus.h"

namespace Kezmo::HyperCasual::UserInterface {

using namespace Runtime;
using Reactive::KezMessageBus;

void KhcFadeOnLevelEvents::Describe(TypeBuilder<KhcFadeOnLevelEvents>& type) {
  type.Field("canvasGroup", &KhcFadeOnLevelEvents::canvasGroup);
}

void KhcFadeOnLevelEvents::OnFirstFrame() { FindOnce(canvasGroup)->SetAlpha(0); }

void KhcFadeOnLevelEvents::OnDestroy() {
  UnRegisterEventHandlers();
  // The group may belong to another object and outlive this one, so a running fade is stopped
  // here.
  if (FindOnce(canvasGroup)) Tween::StopAllOf(canvasGroup);
}

void KhcFadeOnLevelEvents::RegisterEventHandlers() {
  KezMessageBus::OnEvent<KhcLevelEvents::OnStart>().Subscribe(
      this, [this](const auto& event) { HandleOnStart(event); });
  KezMessageBus::OnEvent<KhcLevelEvents::OnEnd>().Subscribe(
      this, [this](const auto& event) { HandleOnEnd(event); });
}

void KhcFadeOnLevelEvents::HandleOnStart(const KhcLevelEvents::OnStart&) { Fade(0, 1); }

void KhcFadeOnLevelEvents::HandleOnEnd(const KhcLevelEvents::OnEnd&) {
  Fade(1, 0).Then([this] { GetObject().SetActive(false); });
}

Tween KhcFadeOnLevelEvents::Fade(float from, float to) {
  constexpr float kSeconds = 0.2f;
  // FindOnce comes first because it fills an unset canvasGroup, which the next line uses directly.
  FindOnce(canvasGroup)->SetAlpha(from);
  return Animate(canvasGroup).Fade(to, kSeconds);
}

}  // namespace Kezmo::HyperCasual::UserInterface
