/*
 * Offers helpers for configuration assets: a forwarded Save, and filters that drop the templates
 * from a sequence.
 */
#pragma once

#include <concepts>

#include "framework/core/configuration/assets/kez_custom_asset_config_utils.h"
#include "runtime/base/sequence.h"

namespace Kezmo::Data::Configuration::CustomAsset::Extensions::KezCustomAssetConfigExt {

/// Writes the asset's file through the save service.
void Save(const Model::IKezCustomAssetConfig& src);

/// Those that are not named "Default".
template <std::derived_from<Model::IKezCustomAssetConfig> T>
Runtime::Sequence<Runtime::Ref<T>> IgnoreDefaults(const Runtime::Sequence<Runtime::Ref<T>>& src) {
  return src.Filter([](const Runtime::Ref<T>& config) {
    // The interface has no Name, so the reference is cast to Asset first. The test uses the
    // constant and not IsDefault, so an override of DefaultName has no effect here.
    return config.template As<Runtime::Asset>()->Name() !=
           Utils::KezCustomAssetConfigUtils::DefaultConfigName;
  });
}

template <std::derived_from<Model::KezCustomAssetConfigBase> T>
Runtime::Sequence<Runtime::Ref<T>> IgnoreDefaultsByBase(
    const Runtime::Sequence<Runtime::Ref<T>>& src) {
  return IgnoreDefaults(src);
}

}  // namespace Kezmo::Data::Configuration::CustomAsset::Extensions::KezCustomAssetConfigExt
