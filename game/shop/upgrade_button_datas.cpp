/*
 * Works out where the player stands on an upgrade track from a single stored number. The current
 * value and the next price are both derived from CurrentIndex, which limits the number to the
 * track as it is read. SetCurrentIndex stores what it is given, without that limit.
 */
#include "game/shop/upgrade_button_datas.h"

#include <algorithm>

#include "game/shop/upgrade_button_handler.h"
#include "runtime/storage/preferences.h"
#include "runtime/ui/button.h"
#include "runtime/ui/label.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

void UpgradeButtonDatas::Describe(TypeBuilder<UpgradeButtonDatas>& type) {
  type.Field("UpgradeDatas", &UpgradeButtonDatas::UpgradeDatas);
  type.Field("UpgradeButtonHandler", &UpgradeButtonDatas::UpgradeButtonHandler);
  type.Field("button", &UpgradeButtonDatas::button);
  type.Field("costText", &UpgradeButtonDatas::costText);
}

// With five steps, a stored 7 reads as 4 and a stored -2 as 0. The outer max also gives 0 for an
// empty track, where last is -1.
int UpgradeButtonDatas::CurrentIndex() const {
  const int last = static_cast<int>(Steps().size()) - 1;
  return std::max(0, std::min(Preferences::GetInt(Name()), last));
}

void UpgradeButtonDatas::SetCurrentIndex(int index) {
  // Two steps that were both paid for both count.
  Preferences::MergeBy(Name(), MergeRules::AddChanges);
  Preferences::SetInt(Name(), index);
}

int UpgradeButtonDatas::CurrentValue() const { return Steps().at(CurrentIndex()).UpgradedValue(); }

// The price is the next step's own cost: of five steps, index 3 asks for the cost of step 4, and
// index 4 has no next.
std::optional<int> UpgradeButtonDatas::NextCost() const {
  const int next = CurrentIndex() + 1;
  if (next >= std::ssize(Steps())) return std::nullopt;
  return Steps()[next].Cost();
}

Ref<Button> UpgradeButtonDatas::GetButton() {
  if (!button) button = UpgradeButtonHandler->BuyButton;
  return button;
}

Ref<Label> UpgradeButtonDatas::CostText() {
  if (!costText) costText = UpgradeButtonHandler->CostText;
  return costText;
}

const std::vector<UpgradeProperties>& UpgradeButtonDatas::Steps() const {
  return UpgradeDatas->upgradeProperties;
}

}  // namespace Kezmo::Ostrane
