/*
 * Saves an asset on behalf of the change handlers of quests and goals. A FileError is logged under
 * the asset's name and goes no further, so the change that caused the save still stands.
 */
#include "framework/meta/quests/save_progress.h"

#include "framework/core/configuration/assets/kez_custom_asset_config_ext.h"
#include "runtime/base/errors.h"
#include "runtime/base/log.h"

namespace Kezmo::Quest {

using namespace Data::Configuration::CustomAsset::Extensions;
using Data::Configuration::CustomAsset::Model::KezCustomAssetConfigBase;

void SaveProgress(const KezCustomAssetConfigBase& asset) {
  try {
    KezCustomAssetConfigExt::Save(asset);
  } catch (const Runtime::FileError&) {
    Runtime::Log::CurrentException(asset.LogName());
  }
}

}  // namespace Kezmo::Quest
