#pragma once

#include "framework/core/configuration/assets/kez_custom_asset_config_base.h"

namespace Kezmo::Quest {

/// Writes the file of a quest or a goal. A failed write is only logged: it comes in the middle of a
/// step, whose events must still follow, and the asset's next change writes all of it again.
void SaveProgress(const Data::Configuration::CustomAsset::Model::KezCustomAssetConfigBase& asset);

}  // namespace Kezmo::Quest
