#pragma once

#include <utility>

#include "framework/core/configuration/assets/kez_custom_asset_config_base.h"
#include "runtime/flow/reactive_property.h"

namespace Kezmo::Data::Configuration::CustomAsset::Model {

/// One on/off switch that saves itself when it is initialised and whenever it changes.
class SwitchConfig : public KezCustomAssetConfigBase {
 public:
  static void Describe(Runtime::TypeBuilder<SwitchConfig>& type);

  virtual Runtime::ReactiveProperty<bool>& IsEnabled() { return isEnabled; }
  /// Replaces the holder. Changes of the new one are not saved until the next Initialize.
  virtual void SetIsEnabled(Runtime::ReactiveProperty<bool> value) { isEnabled = std::move(value); }

 protected:
  SwitchConfig() = default;
  void RegisterEventHandlers() override;

 private:
  Runtime::ReactiveProperty<bool> isEnabled{true};
};

class KezAudioConfig : public SwitchConfig {};
class KezVibrationConfig : public SwitchConfig {};

}  // namespace Kezmo::Data::Configuration::CustomAsset::Model
