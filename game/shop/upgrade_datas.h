#pragma once

#include <vector>

#include "runtime/world/asset.h"

namespace Kezmo::Ostrane {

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

}  // namespace Kezmo::Ostrane
