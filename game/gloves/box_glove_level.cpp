/*
 * Keeps the level of the runner's glove, and beside it the levels of carried gloves that don't
 * count yet. The StackHandler reports each glove by its slot number; a merge moves the noted
 * levels into Level, and a removal drops them. The UpgradeSystem supplies the starting value,
 * which is read again after each purchase.
 */
#include "game/gloves/box_glove_level.h"

#include <utility>

#include "game/gloves/glove_color_handler.h"
#include "game/gloves/stack_handler.h"
#include "game/gloves/upgrade_system.h"
#include "runtime/graphics/text/world_text.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

namespace {

/// Seconds until the UpgradeSystem has surely had its turn, at a first frame or a purchase.
constexpr float kUpgradeWait = 0.1f;

}  // namespace

void BoxGloveLevel::Describe(TypeBuilder<BoxGloveLevel>& type) {
  type.Base<Glove>();
  type.Field("gloveColorHandle", &BoxGloveLevel::gloveColorHandle);
  type.Field("stackHandler", &BoxGloveLevel::stackHandler);
  type.Field("characterLevelText", &BoxGloveLevel::characterLevelText);
}

void BoxGloveLevel::OnFirstFrame() {
  RegisterEventHandlers();
  // One entry for each slot, with the StackHandler's numbering. An index outside it makes at()
  // throw.
  slotLevels.assign(stackHandler->slots.size(), 0);
  ShowLevel();
}

void BoxGloveLevel::AddItem(int slotIndex, int intens) { slotLevels.at(slotIndex) = intens; }

void BoxGloveLevel::RemoveItem(int slotIndex) {
  slotLevels.at(slotIndex) = 0;
  Level = 1;
  ShowLevel();
}

void BoxGloveLevel::MergeItems() {
  // Each slot is emptied as it is counted. Level 5 with slots of 3, 0 and 2 becomes 10, and a
  // second merge adds nothing.
  for (int& slotLevel : slotLevels) Level += std::exchange(slotLevel, 0);
  ShowLevel();
}

void BoxGloveLevel::SetText() {
  ShowLevel();
  gloveColorHandle->SetTexture();
}

void BoxGloveLevel::SetText(bool isStart) {
  if (!isStart) return SetText();
  // This reading may come before the UpgradeSystem has handled the same purchase, so the one after
  // the wait puts the level right.
  TakeStartLevel();
  After(kUpgradeWait, [this] { TakeStartLevel(); });
}

void BoxGloveLevel::SetLevel(const UpgradeSystemEvents::OnGetLevelStartValue& ev) {
  Level = ev.Value;
  SetText();
}

void BoxGloveLevel::RegisterEventHandlers() {
  KezMessageBus::OnEvent<UpgradeSystemEvents::OnBuy>().Subscribe(
      this, [this] { SetText(/*isStart=*/true); });
  // The subscription also waits, so that this late reading of the bought level can't overwrite a
  // value that an event has brought.
  After(kUpgradeWait, [this] {
    TakeStartLevel();
    KezMessageBus::OnEvent<UpgradeSystemEvents::OnGetLevelStartValue>().Subscribe(
        this, [this](const auto& event) { SetLevel(event); });
  });
}

void BoxGloveLevel::TakeStartLevel() {
  Level = UpgradeSystem::Instance()->GetStartLevelValue();
  SetText();
}

void BoxGloveLevel::ShowLevel() { characterLevelText->SetText(LevelLabel()); }

}  // namespace Kezmo::Ostrane
