/*
 * Describes the switch's one saved field and ties its changes to the save service.
 */
#include "framework/core/configuration/assets/switch_config.h"

#include "framework/core/configuration/assets/kez_custom_asset_config_ext.h"
#include "runtime/reflect/type_builder.h"

namespace Kezmo::Data::Configuration::CustomAsset::Model {

void SwitchConfig::Describe(Runtime::TypeBuilder<SwitchConfig>& type) {
  type.Base<KezCustomAssetConfigBase>();
  type.Field("IsEnabled", &SwitchConfig::isEnabled).JsonMarked();
}

void SwitchConfig::RegisterEventHandlers() {
  // Keeping the subscription in Disposables lets UnRegisterEventHandlers end it, so a repeated
  // Initialize doesn't save each change twice.
  Disposables().Add(
      IsEnabled().Subscribe(this, [this] { Extensions::KezCustomAssetConfigExt::Save(*this); }));
}

}  // namespace Kezmo::Data::Configuration::CustomAsset::Model
