#pragma once

#include <algorithm>
#include <optional>
#include <utility>

#include "framework/core/configuration/assets/kez_custom_asset_config_utils.h"
#include "framework/core/configuration/files/config_json_converter.h"
#include "framework/core/singletons/kez_global_singleton_base.h"
#include "runtime/world/application.h"
#include "runtime/world/scenes.h"

namespace Kezmo::Data::Configuration::CustomAsset {

/// Registers each configuration asset once, restores it from its file and initialises it.
class IKezCustomAssetConfigLoadService : public virtual IKezInitializable,
                                         public virtual IKezNamable,
                                         public virtual LifeCycle::IKezResettable {
 public:
  virtual Model::FileSettings Config() = 0;
  /// The register, in the order of registration. It only grows.
  virtual const ConfigList& Configs() const = 0;
  /// Takes in the new assets among the resources and the loaded ones.
  virtual void Load() = 0;
  /// Takes in the new assets among the loaded ones.
  virtual void Refresh() = 0;
};

/// Loads when it is initialised, and refreshes after each load of another scene than the first.
template <class TInstance, class TConcrete = TInstance>
class KezCustomAssetConfigLoadServiceBase
    : public DesignPatterns::Singleton::KezGlobalSingletonBase<TInstance, TConcrete>,
      public virtual IKezCustomAssetConfigLoadService {
  using Base = DesignPatterns::Singleton::KezGlobalSingletonBase<TInstance, TConcrete>;

 public:
  static void Describe(Runtime::TypeBuilder<KezCustomAssetConfigLoadServiceBase>& type) {
    type.template Base<Base>();
    type.Field("config", &KezCustomAssetConfigLoadServiceBase::config);
  }

  /// The editor-set settings, or else those in the resources.
  Model::FileSettings Config() override {
    if (!config) config = Utils::KezCustomAssetConfigUtils::LoadServiceConfig();
    return config;
  }

  virtual void SetConfig(Model::FileSettings value) {
    config = value.As<Model::KezCustomAssetConfigLoadServiceConfigBase>();
  }

  const ConfigList& Configs() const override { return configs; }
  /// True while assets are being restored and initialised.
  bool IsLoading() const { return isLoading; }

  void Initialize() override {
    if (Runtime::Application::Current().IsPlaying()) {
      Load();
      initializedSceneBuildIndex = Runtime::Scenes::Active().buildIndex;
      RegisterEventHandlers();
    }
    Base::Initialize();
  }

  void Load() override { LoadInternal(Utils::KezCustomAssetConfigUtils::GetConfigs()); }
  void Refresh() override { LoadInternal(Utils::KezCustomAssetConfigUtils::GetLoadedConfigs()); }

  /// Takes in the new assets, then resets every registered one.
  void Reset() override {
    Load();
    for (const auto& asset : ConfigList(Configs())) {
      if (asset) asset->Reset();
    }
  }

  void OnDestroy() override {
    UnRegisterEventHandlers();
    Base::OnDestroy();
  }

 protected:
  KezCustomAssetConfigLoadServiceBase() = default;

  virtual void SetConfigs(ConfigList value) { configs = std::move(value); }

  virtual void RegisterEventHandlers() {
    sceneLoads.Set(Runtime::Scenes::OnLoaded().Subscribe(
        this, [this](const auto& scene, auto mode) { HandleOnSceneLoaded(scene, mode); }));
  }

  virtual void UnRegisterEventHandlers() { sceneLoads.Clear(); }

  virtual void HandleOnSceneLoaded(const Runtime::SceneInfo& scene, Runtime::LoadMode /*mode*/) {
    if (scene.buildIndex != initializedSceneBuildIndex) Refresh();
  }

  /// Each new asset is restored and initialised before the next is registered.
  virtual void LoadInternal(const ConfigList& candidates) {
    const bool wasLoading = std::exchange(isLoading, true);
    try {
      for (const auto& asset : candidates) {
        if (asset && std::ranges::count(Configs(), asset) == 0) TakeIn(*asset);
      }
    } catch (...) {
      isLoading = wasLoading;
      throw;
    }
    isLoading = wasLoading;
  }

 private:
  void TakeIn(Model::KezCustomAssetConfigBase& asset) {
    ConfigList registered = Configs();
    registered.emplace_back(asset);
    SetConfigs(std::move(registered));

    const std::filesystem::path path = Config()->GetFilePath(asset);
    if (!configJsonConverter) configJsonConverter.emplace(Config());
    configJsonConverter->Restore(asset, path);
    asset.Initialize();
  }

  Runtime::Ref<Model::KezCustomAssetConfigLoadServiceConfigBase> config;
  ConfigList configs;
  std::optional<Serialization::KezCustomAssetConfigLoadServiceConfigJsonConverter>
      configJsonConverter;
  Runtime::SerialDisposable sceneLoads;
  int initializedSceneBuildIndex = -1;
  bool isLoading = false;
};

class KezCustomAssetConfigLoadService
    : public KezCustomAssetConfigLoadServiceBase<IKezCustomAssetConfigLoadService,
                                                 KezCustomAssetConfigLoadService> {};

}  // namespace Kezmo::Data::Configuration::CustomAsset
