#pragma once

#include <memory>

#include "framework/core/configuration/application/kez_app_config_base.h"
#include "runtime/base/sequence.h"
#include "runtime/flow/script.h"

namespace Kezmo::Data::Configuration::AppConfig {

/// A component beside the loader that is shown each configuration object, and fills in a new one.
class IKezConfigLoader {
 public:
  virtual ~IKezConfigLoader() = default;
  virtual std::shared_ptr<Model::KezAppConfigBase> Config() const = 0;
  virtual void SetConfig(std::shared_ptr<Model::KezAppConfigBase> value) = 0;
  virtual void LoadDefaults() = 0;
};

/// Reads the application's configuration objects when it is created, and saves them at each pause.
/// A single class is kept under "AppConfig". Of several, each is kept under "AppConfig." and its
/// full name, and reads "AppConfig" while that key is absent.
class KezAppConfigLoader : public Runtime::Script {
 public:
  /// One object for each concrete configuration class: the stored one, or else a new one.
  static Runtime::Sequence<std::shared_ptr<Model::KezAppConfigBase>> GetConfigs();

  void OnCreate() override;
  void OnPause(bool paused) override;

 private:
  static void LoadConfigs();
  static void SaveConfigs();
};

}  // namespace Kezmo::Data::Configuration::AppConfig
