/*
 * Fills a carousel with one item per level and reports the level that the player opens. Item
 * clicks and the optional button for the centred level end in the same callback; once the items
 * are there, a routine scrolls to the highest unlocked level.
 */
#include "kit/views/khc_levels_view.h"

#include <cstdint>
#include <string>

namespace Kezmo::HyperCasual::Presentation::View {

using namespace Runtime;

void KhcLevelView::Describe(TypeBuilder<KhcLevelView>& type) {
  type.Field("txtValue", &KhcLevelView::txtValue);
  type.Field("btn", &KhcLevelView::btn);
}

void KhcLevelView::Initialize(std::function<void()> onOpen) {
  if (onOpen) btn->OnClick().Subscribe(this, std::move(onOpen));
}

void KhcLevelView::SetValue(int level) {
  value = level;
  // Widened before adding 1, so the largest int does not overflow; level 0 reads "1".
  txtValue->SetText(std::to_string(std::int64_t{level} + 1));
}

void KhcLevelsView::Describe(TypeBuilder<KhcLevelsView>& type) {
  type.Field("prefabLevelView", &KhcLevelsView::prefabLevelView);
  type.Field("scrollSnap", &KhcLevelsView::scrollSnap);
  type.Field("btnOpenLevel", &KhcLevelsView::btnOpenLevel);
}

void KhcLevelsView::Initialize(int unlockedMaxLevelIndex, int levelCount,
                               std::function<void(int)> onOpenLevel) {
  LevelCount = levelCount;
  UnlockedMaxLevelIndex = unlockedMaxLevelIndex;
  // Calling an empty std::function throws, so this wrapper makes the callback optional for both
  // kinds of click.
  const auto open = [onOpenLevel = std::move(onOpenLevel)](int level) {
    if (onOpenLevel) onOpenLevel(level);
  };

  if (btnOpenLevel) {
    btnOpenLevel->OnClick().Subscribe(this, [this, open] { open(scrollSnap->CenteredIndex()); });
  }
  for (int level = 0; level < LevelCount; ++level) {
    const auto item = scrollSnap->AddPanel(prefabLevelView)->Find<KhcLevelView>();
    // The item's handler holds copies of both, since these locals are gone by the time of a click.
    item->Initialize([open, level] { open(level); });
    item->SetValue(level);
    Levels.push_back(item);
    // With a highest unlocked index of 2 and 5 levels, items 3 and 4 are locked.
    if (level > UnlockedMaxLevelIndex) item->Lock();
  }
  StartRoutine(MoveToUnlockedLevel());
}

Routine KhcLevelsView::MoveToUnlockedLevel() {
  constexpr float kSettleSeconds = 0.5f;
  co_await Wait::Seconds(kSettleSeconds);
  scrollSnap->GoTo(UnlockedMaxLevelIndex);
}

}  // namespace Kezmo::HyperCasual::Presentation::View
