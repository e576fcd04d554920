/*
 * Describes the fields of a track and its steps, and refuses a track that has none.
 */
#include "game/shop/upgrade_datas.h"

#include "runtime/base/errors.h"
#include "runtime/reflect/type_builder.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

void UpgradeProperties::Describe(TypeBuilder<UpgradeProperties>& type) {
  type.Field("cost", &UpgradeProperties::cost);
  type.Field("upgradedValue", &UpgradeProperties::upgradedValue);
}

void UpgradeDatas::Describe(TypeBuilder<UpgradeDatas>& type) {
  type.Field("upgradeProperties", &UpgradeDatas::upgradeProperties);
}

// UpgradeButtonDatas counts on a first step: CurrentIndex gives at least 0, and CurrentValue would
// throw at that index of an empty list.
void UpgradeDatas::OnValidate() {
  if (upgradeProperties.empty()) throw FormatError("an upgrade track needs at least one step");
}

}  // namespace Kezmo::Ostrane
