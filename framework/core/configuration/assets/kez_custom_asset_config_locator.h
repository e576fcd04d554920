/*
 * Looks up registered configuration assets by type. The locator keeps no list of its own: a lookup
 * goes to the load service's register and filters it, and the templates wrap the TypeInfo
 * overloads to give typed references. The load service is fetched at the first lookup unless one
 * was set before.
 */
#pragma once

#include <concepts>

#include "framework/core/configuration/assets/kez_custom_asset_config_load_service.h"
#include "runtime/base/sequence.h"

namespace Kezmo::Data::Configuration::CustomAsset {

/// Finds configuration assets by type, in the order in which the load service registered them.
class IKezCustomAssetConfigLocator : public virtual IKezInitializable, public virtual IKezNamable {
 public:
  using ConfigRef = Runtime::Ref<Model::KezCustomAssetConfigBase>;

  /// False when there is none.
  virtual ConfigRef Get(const Runtime::TypeInfo& type) = 0;
  /// Each walk sees the register as it is then.
  virtual Runtime::Sequence<ConfigRef> GetAll(const Runtime::TypeInfo& type) = 0;

  template <std::derived_from<Model::KezCustomAssetConfigBase> T>
  Runtime::Ref<T> Get() {
    return Get(Runtime::TypeOf<T>()).template As<T>();
  }

  template <std::derived_from<Model::KezCustomAssetConfigBase> T>
  Runtime::Sequence<Runtime::Ref<T>> GetAll() {
    // The filter has already tested each asset against T, so the cast finds its type.
    return GetAll(Runtime::TypeOf<T>()).Map(&ConfigRef::As<T>);
  }
};

template <class TInstance, class TConcrete = TInstance>
class KezCustomAssetConfigLocatorBase
    : public DesignPatterns::Singleton::KezGlobalSingletonBase<TInstance, TConcrete>,
      public virtual IKezCustomAssetConfigLocator {
 public:
  /// The one that was set, or else the load service's Instance, which this may start.
  virtual Runtime::Ref<IKezCustomAssetConfigLoadService> CustomAssetConfigLoadService() {
    if (!customAssetConfigLoadService) {
      customAssetConfigLoadService = KezCustomAssetConfigLoadService::Instance();
    }
    return customAssetConfigLoadService;
  }

  virtual void SetCustomAssetConfigLoadService(
      Runtime::Ref<IKezCustomAssetConfigLoadService> value) {
    // A null value clears the choice, and the next lookup falls back to the shared Instance.
    customAssetConfigLoadService = value;
  }

  using IKezCustomAssetConfigLocator::Get;
  using IKezCustomAssetConfigLocator::GetAll;

  ConfigRef Get(const Runtime::TypeInfo& type) override {
    // The first match in registration order wins. With a KezVibrationConfig registered before a
    // KezAudioConfig, asking for SwitchConfig gives the vibration one. An empty result becomes a
    // null reference.
    return GetAll(type).First().value_or(nullptr);
  }

  Runtime::Sequence<ConfigRef> GetAll(const Runtime::TypeInfo& type) override {
    // The service is captured now, so setting another one later doesn't affect sequences already
    // handed out. The lambda returns the list by value, so a walk isn't disturbed when the
    // register grows under it.
    const auto registered = Runtime::Sequence<ConfigRef>::Gathered(
        [service = CustomAssetConfigLoadService()] { return service->Configs(); });
    return registered.Filter(
        [&type](const ConfigRef& config) { return config && type.isInstance(*config); });
  }

 protected:
  KezCustomAssetConfigLocatorBase() = default;

 private:
  Runtime::Ref<IKezCustomAssetConfigLoadService> customAssetConfigLoadService;
};

class KezCustomAssetConfigLocator
    : public KezCustomAssetConfigLocatorBase<IKezCustomAssetConfigLocator,
                                             KezCustomAssetConfigLocator> {};

}  // namespace Kezmo::Data::Configuration::CustomAsset
