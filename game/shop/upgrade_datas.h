#pragma once

#include <optional>
#include <vector>

#include "runtime/world/asset.h"

namespace Runtime {
class Button;
class Label;
}  // namespace Runtime

namespace Kezmo::Ostrane {

class UpgradeButtonHandler;

/// One step of an upgrade track.
struct UpgradeProperties {
  static void Describe(Runtime::TypeBuilder<UpgradeProperties>& type);

  int Cost() const { return cost; }
  int UpgradedValue() const { return upgradedValue; }

  int cost = 0;           ///< The price of getting onto this step.
  int upgradedValue = 0;  ///< The track's value while the player is on it.
};

/// The steps of an upgrade track. A new player is on the first.
class UpgradeDatas : public Runtime::Asset {
 public:
  static void Describe(Runtime::TypeBuilder<UpgradeDatas>& type);

  void OnValidate() override;

  std::vector<UpgradeProperties> upgradeProperties;
};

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
