/*
 * Plays the level-end panel's opening and closing clips. UIFade starts the opening from OnEnable
 * through two timers, and NextButtonHandler starts the closing from a click. The click
 * subscription is kept in a Disposable so that it can be ended on destruction.
 */
#include "game/ui/ui_fade.h"

#include <utility>

#include "runtime/ui/button.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

void UIFade::Describe(TypeBuilder<UIFade>& type) {
  type.Field("AnimationPlayer", &UIFade::AnimationPlayer);
  type.Field("StartDelay", &UIFade::StartDelay);
  type.Field("CoinAnimation", &UIFade::CoinAnimation);
  type.Field("NextAnimationTime", &UIFade::NextAnimationTime);
}

void UIFade::OnEnable() {
  // The first enabling only sets the flag; every later one goes on to the timers.
  if (!std::exchange(isAvaiable, true)) return;
  After(StartDelay, [this] { AnimationPlayer->PlayAnimation("LevelEnd_open"); });
  // Counted from the enabling, not from the clip: with a StartDelay of 0.5 the coins come 1.25 s
  // after the clip starts.
  After(1.75f, [this] { CoinAnimation->SetActive(true); });
}

void UIFade::NextAnimation() { AnimationPlayer->PlayAnimation("LevelEnd_close"); }

void NextButtonHandler::Describe(TypeBuilder<NextButtonHandler>& type) {
  type.Field("UIFade", &NextButtonHandler::UIFade);
}

void NextButtonHandler::OnFirstFrame() {
  Button = Find<Runtime::Button>();
  RegisterEventHandlers();
}

void NextButtonHandler::RegisterEventHandlers() {
  click = Button->OnClick().Subscribe(this, [this] { ButtonHandler(); });
}

}  // namespace Kezmo::Ostrane
