/*
 * Runs the life of a configuration asset: Initialize attaches its event handlers and OnDisable
 * detaches them, with isRegisteredEventHandlers keeping the two paired. An asset with the default
 * name takes no part in this and emits no validation event.
 */
#include "framework/core/configuration/assets/kez_custom_asset_config_base.h"

#include "framework/core/configuration/assets/kez_custom_asset_config_utils.h"
#include "runtime/reflect/type_builder.h"

namespace Kezmo::Data::Configuration::CustomAsset::Model {

void KezCustomAssetConfigBase::Describe(Runtime::TypeBuilder<KezCustomAssetConfigBase>& type) {
  type.Property("name", &Asset::Name).Public().NotEditorSet();
}

std::string KezCustomAssetConfigBase::DefaultName() const {
  return Utils::KezCustomAssetConfigUtils::DefaultConfigName;
}

void KezCustomAssetConfigBase::Initialize() {
  if (IsDefault()) return;
  // Without this, a second Initialize would leave the earlier handlers attached, and each change
  // would be handled twice.
  if (isRegisteredEventHandlers) UnRegisterEventHandlers();
  RegisterEventHandlers();
  isRegisteredEventHandlers = true;
  SetIsInitialized(true);
}

void KezCustomAssetConfigBase::OnValidate() {
  if (!IsDefault()) onEditorValidation.Emit(*this);
}

void KezCustomAssetConfigBase::OnDisable() {
  if (IsDefault() || !isRegisteredEventHandlers) return;
  UnRegisterEventHandlers();
  isRegisteredEventHandlers = false;
}

}  // namespace Kezmo::Data::Configuration::CustomAsset::Model
