/*
 * Gives configuration assets a Save call that forwards to the save service's Instance, so an asset
 * can write its file without holding the service.
 */
#include "framework/core/configuration/assets/kez_custom_asset_config_ext.h"

#include "framework/core/configuration/assets/kez_custom_asset_config_save_service.h"

namespace Kezmo::Data::Configuration::CustomAsset::Extensions {

void KezCustomAssetConfigExt::Save(const Model::IKezCustomAssetConfig& src) {
  KezCustomAssetConfigSaveService::Instance()->Save(src);
}

}  // namespace Kezmo::Data::Configuration::CustomAsset::Extensions
