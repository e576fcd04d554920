#pragma once

#include <filesystem>
#include <optional>

#include "framework/core/configuration/assets/kez_custom_asset_config_load_service.h"
#include "runtime/base/errors.h"
#include "runtime/base/files.h"

namespace Kezmo::Data::Configuration::CustomAsset {

/// Writes the configuration assets' files. What concerns all assets takes in the new ones first.
class IKezCustomAssetConfigSaveService : public virtual IKezInitializable,
                                         public virtual IKezNamable {
 public:
  virtual void DeleteAllSave() = 0;
  /// Deletes every file, then resets every asset.
  virtual void HardReset() = 0;
  /// Throws FileError, except while the load service is loading: then it logs it, so that a full
  /// disk keeps no asset from starting.
  virtual void Save(const Model::IKezCustomAssetConfig& config) = 0;
  virtual void SaveAll() = 0;
};

/// Needs the load service on its own object. Without one, every call throws NullReferenceError.
template <class TInstance, class TConcrete = TInstance>
class KezCustomAssetConfigSaveServiceBase
    : public DesignPatterns::Singleton::KezGlobalSingletonBase<TInstance, TConcrete>,
      public virtual IKezCustomAssetConfigSaveService {
 public:
  Runtime::Ref<KezCustomAssetConfigLoadService> LoadService() {
    return this->FindOnce(loadService);
  }

  void DeleteAllSave() override {
    for (const auto& asset : AllConfigs()) Runtime::Files::Delete(PathOf(*asset));
  }

  void HardReset() override {
    DeleteAllSave();
    LoadService()->Reset();
  }

  void Save(const Model::IKezCustomAssetConfig& config) override {
    const auto& asset = dynamic_cast<const Runtime::Object&>(config);
    const std::filesystem::path path = PathOf(asset);
    if (!configJsonWriter) configJsonWriter.emplace(LoadService()->Config());
    try {
      configJsonWriter->Write(path, asset);
    } catch (const Runtime::FileError&) {
      if (!LoadService()->IsLoading()) throw;
      Runtime::Log::CurrentException(asset.LogName());
    }
  }

  void SaveAll() override {
    for (const auto& asset : AllConfigs()) Save(*asset);
  }

  void OnDestroy() override {}

 protected:
  KezCustomAssetConfigSaveServiceBase() = default;

 private:
  std::filesystem::path PathOf(const Runtime::Object& asset) {
    return LoadService()->Config()->GetFilePath(asset);
  }

  ConfigList AllConfigs() {
    // Saving an asset that was never restored would put its shipped values over the saved ones.
    LoadService()->Load();
    ConfigList configs = LoadService()->Configs();
    std::erase(configs, nullptr);
    return configs;
  }

  Runtime::Ref<KezCustomAssetConfigLoadService> loadService;
  std::optional<IO::KezCustomAssetConfigLoadServiceConfigJsonWriter> configJsonWriter;
};

class KezCustomAssetConfigSaveService
    : public KezCustomAssetConfigSaveServiceBase<IKezCustomAssetConfigSaveService,
                                                 KezCustomAssetConfigSaveService> {};

}  // namespace Kezmo::Data::Configuration::CustomAsset
