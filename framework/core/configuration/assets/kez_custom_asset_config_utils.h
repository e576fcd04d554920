#pragma once

#include <vector>

#include "framework/core/configuration/assets/kez_custom_asset_config_base.h"
#include "framework/core/configuration/files/kez_custom_asset_config_load_service_config.h"

namespace Kezmo::Data::Configuration::CustomAsset {

using ConfigList = std::vector<Runtime::Ref<Model::KezCustomAssetConfigBase>>;

/// Finds the configuration assets, less those with the default name.
namespace Utils::KezCustomAssetConfigUtils {

inline constexpr char DefaultConfigName[] = "Default";

/// The file settings in the resources; false when there are none.
Runtime::Ref<Model::KezCustomAssetConfigLoadServiceConfigBase> LoadServiceConfig();

/// Those in the resources' "Data/Configuration" and below.
ConfigList GetResourcesConfigs();
ConfigList GetLoadedConfigs();
/// The first list and then the second, each asset once.
ConfigList GetConfigs();

}  // namespace Utils::KezCustomAssetConfigUtils
}  // namespace Kezmo::Data::Configuration::CustomAsset
