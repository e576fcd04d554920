/*
 * Collects the configuration assets from two sources, the resources folder and the assets already
 * loaded, and drops the templates from both. GetConfigs merges the two lists for a full load,
 * while GetLoadedConfigs alone serves a refresh.
 */
#include "framework/core/configuration/assets/kez_custom_asset_config_utils.h"

#include <algorithm>

#include "framework/core/configuration/assets/kez_custom_asset_config_ext.h"
#include "runtime/world/assets.h"

namespace Kezmo::Data::Configuration::CustomAsset::Utils::KezCustomAssetConfigUtils {

using namespace Runtime;
using Config = Model::KezCustomAssetConfigBase;
using Extensions::KezCustomAssetConfigExt::IgnoreDefaultsByBase;

Ref<Model::KezCustomAssetConfigLoadServiceConfigBase> LoadServiceConfig() {
  return Resources::Load<Model::KezCustomAssetConfigLoadServiceConfigBase>(
      "Data/Configuration/KezCustomAssetConfigServiceConfig");
}

ConfigList GetResourcesConfigs() {
  return IgnoreDefaultsByBase<Config>(Resources::LoadAll<Config>("Data/Configuration")).ToVector();
}

ConfigList GetLoadedConfigs() {
  return IgnoreDefaultsByBase<Config>(Assets::Loaded<Config>()).ToVector();
}

ConfigList GetConfigs() {
  ConfigList configs = GetResourcesConfigs();
  for (const Ref<Config>& loaded : GetLoadedConfigs()) {
    // An asset can be in both lists, and this keeps it from being listed twice: resources A, B and
    // loaded B, C give A, B, C.
    if (std::ranges::count(configs, loaded) == 0) configs.push_back(loaded);
  }
  return configs;
}

}  // namespace Kezmo::Data::Configuration::CustomAsset::Utils::KezCustomAssetConfigUtils
