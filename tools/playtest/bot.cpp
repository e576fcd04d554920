/*
 * Plays the game through its own screens, one decision per frame. Act finds the level, then
 * follows its state: during a run it steers, at the end of one it lets go, and otherwise it taps
 * buttons with pauses in between. Derived bots change only Browse, Steer and LetGo, while the
 * timing and the choice of screen stay here.
 */
#include "tools/playtest/bot.h"

#include <utility>

#include "game/ui/play_button.h"
#include "game/ui/settings.h"
#include "game/ui/ui_fade.h"
#include "runtime/input/input_queue.h"
#include "runtime/ui/button.h"
#include "runtime/ui/ui.h"
#include "runtime/ui/ui_rect.h"
#include "runtime/world/time.h"
#include "runtime/world/world.h"

namespace Playtest {

using namespace Runtime;

using namespace Kezmo::Ostrane;

namespace {

// In seconds. The longer two leave time for a screenshot of each screen.
constexpr double kRestBetweenTaps = 0.3;
constexpr double kRestAtStart = 1.2;
constexpr double kRestAtEnd = 3.2;

}  // namespace

void Bot::Act() {
  // Also true again once the former level is gone. The rest is set anew in each frame without a
  // level, so it counts from the frame that finds one.
  if (!level) {
    level = World::FindAny<Level>();
    restsUntil = Time::Now() + kRestAtStart;
    return;
  }

  const GameStates state = level->GameState.Value();
  const bool isRunning = state == GameStates::Running || state == GameStates::Final;
  // True in just one frame, the first after a run: the exchange stores the new state and gives
  // back the old one.
  const bool hasEnded = std::exchange(wasRunning, isRunning) && !isRunning;
  if (isRunning) {
    Steer();
  } else if (hasEnded) {
    LetGo();
    restsUntil = Time::Now() + kRestAtEnd;
  } else if (Time::Now() >= restsUntil) {
    UseScreens();
    restsUntil = Time::Now() + kRestBetweenTaps;
  }
}

bool Bot::Tap(const Button& button) {
  if (!button.IsUsable()) return false;
  const Vector2 center = button.GetObject().Find<UiRect>()->ScreenRect().Center();
  const Ref<SceneObject> topmost = Ui::ObjectAt(center);
  // The topmost object may be a part of the button, such as its label. Anything else there would
  // take the tap instead.
  if (!topmost || !topmost->GetTransform().IsWithin(button.GetTransform())) return false;

  InputQueue::Press(kFinger, center);
  InputQueue::Release(kFinger, center);
  return true;
}

void Bot::UseScreens() {
  const auto settings = World::FindAny<Settings>();
  // Open settings are closed first. When the tap fails, the screen behind gets its turn.
  if (settings && Tap(*settings->CloseButton)) return;

  if (const auto play = World::FindAny<PlayButtonHandler>()) {
    // Play waits until Browse has nothing more to do, so each call makes one move at most before
    // the next rest.
    if (!Browse()) Tap(*play->Button);
  } else if (const auto next = World::FindAny<NextButtonHandler>()) {
    Tap(*next->Button);
  }
}

}  // namespace Playtest
