#pragma once

#include "framework/core/singletons/kez_custom_asset_singleton_base.h"

namespace Kezmo::HyperCasual::CustomAsset {

/// The place for a game's settings of the first scene. The kit has none of its own.
class KhcBootSceneLoader
    : public DesignPatterns::Singleton::CustomAsset::KezLoadedCustomAssetSingletonBase<
          KhcBootSceneLoader> {};

}  // namespace Kezmo::HyperCasual::CustomAsset
