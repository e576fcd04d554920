/*
 * Starts the run from a click and keeps a button's scale moving. PlayButtonHandler looks up its
 * Button before it registers, since registering dereferences it. A click publishes the Running
 * state first and hides the parent after that.
 */
#include "game/ui/play_button.h"

#include "game/events.h"
#include "runtime/ui/button.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

void PlayButtonHandler::OnFirstFrame() {
  Button = Find<Runtime::Button>();
  RegisterEventHandlers();
}

void PlayButtonHandler::ButtonHandler() {
  KezMessageBus::Publish(LevelEvents::LevelStatesChange{.GameStates = GameStates::Running});
  GetTransform().Parent()->GetObject().SetActive(false);
}

void PlayButtonHandler::RegisterEventHandlers() {
  Button->OnClick().Subscribe(this, [this] { ButtonHandler(); });
}

void PlayButtonEffect::Describe(TypeBuilder<PlayButtonEffect>& type) {
  type.Field("Scale", &PlayButtonEffect::Scale);
  type.Field("Time", &PlayButtonEffect::Time);
  type.Field("Ease", &PlayButtonEffect::Ease);
}

// With Time at 0.5, one swell and return takes a second, and the loop has no end.
void PlayButtonEffect::OnFirstFrame() {
  Animate(GetTransform())
      .Scale(Scale, Time)
      .WithEase(Ease)
      .WithLoops(Tween::kForever, Looping::BackAndForth);
}

}  // namespace Kezmo::Ostrane
