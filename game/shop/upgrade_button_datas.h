#pragma once

#include <optional>
#include <vector>

#include "game/shop/upgrade_datas.h"

namespace Runtime {
class Button;
class Label;
}  // namespace Runtime

namespace Kezmo::Ostrane {

class UpgradeButtonHandler;

/// An upgrade track. The player's step is stored under this asset's name, so renaming it takes
/// away what they have bought.
class UpgradeButtonDatas : public Runtime::Asset {
 public:
  static void Describe(Runtime::TypeBuilder<UpgradeButtonDatas>& type);

  /// The player's step. A stored one that is outside the track reads as the nearest.
  int CurrentIndex() const;
  void SetCurrentIndex(int index);

  int CurrentValue() const;
  /// Nothing on the last step.
  std::optional<int> NextCost() const;

  /// Those of `UpgradeButtonHandler`, unless others were set. The panel has a list of its own.
  Runtime::Ref<Runtime::Button> GetButton();
  Runtime::Ref<Runtime::Label> CostText();

  Runtime::Ref<Ostrane::UpgradeDatas> UpgradeDatas;
  Runtime::Ref<Ostrane::UpgradeButtonHandler> UpgradeButtonHandler;

 private:
  const std::vector<UpgradeProperties>& Steps() const;

  Runtime::Ref<Runtime::Button> button;
  Runtime::Ref<Runtime::Label> costText;
};

}  // namespace Kezmo::Ostrane
