/*
 * Runs the menu in stages: a timer lifts the boot view, the levels view is filled and given a
 * callback, and that callback either opens a level or turns the carousel back.
 */
#include "samples/menus/level_menu.h"

#include "runtime/base/log.h"

namespace Samples {

using namespace Runtime;

void LevelMenu::Describe(TypeBuilder<LevelMenu>& type) {
  type.Field("boot", &LevelMenu::boot);
  type.Field("bootSeconds", &LevelMenu::bootSeconds);
  type.Field("levels", &LevelMenu::levels);
  type.Field("levelCount", &LevelMenu::levelCount);
  type.Field("lastUnlocked", &LevelMenu::lastUnlocked);
  type.Field("leaving", &LevelMenu::leaving);
  type.Field("leavingTitle", &LevelMenu::leavingTitle);
}

void LevelMenu::OnFirstFrame() {
  After(bootSeconds, [this] { ShowLevels(); });
}

void LevelMenu::ShowLevels() {
  boot->Hide();
  levels->Initialize(lastUnlocked, levelCount, [this](int level) { Open(level); });
  Log::Info("Showing {} levels", levelCount);
}

// Levels count from 0 here and from 1 on screen: with lastUnlocked at 4, level 4 opens as LEVEL 5,
// while level 5 sends the carousel back to 4.
void LevelMenu::Open(int level) {
  // The open button asks for whatever is in the middle, locked or not.
  if (level > lastUnlocked)
    return levels->GetObject().FindInChildren<Carousel>()->GoTo(lastUnlocked);
  leavingTitle->SetText(fmt::format("LEVEL {}", level + 1));
  leaving->Show();
  Log::Info("Opened level {}", level + 1);
}

}  // namespace Samples
