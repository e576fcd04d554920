#pragma once

#include <concepts>

#include "framework/core/configuration/services/kez_custom_asset_config_load_service.h"
#include "runtime/base/sequence.h"

namespace Kezmo::Data::Configuration::CustomAsset {

/// Finds configuration assets by type, in the order in which the load service registered them.
class IKezCustomAssetConfigLocator : public virtual IKezInitializable, public virtual IKezNamable {
 public:
  /// False when there is none.
  template <std::derived_from<Model::KezCustomAssetConfigBase> T>
  Runtime::Ref<T> Get() {
    return GetAll<T>().First().value_or(nullptr);
  }

  /// Each walk sees the register as it is then.
  template <std::derived_from<Model::KezCustomAssetConfigBase> T>
  Runtime::Sequence<Runtime::Ref<T>> GetAll() {
    return Registered()
        .Map([](const auto& config) { return config.template As<T>(); })
        .Filter(&Runtime::Ref<T>::operator bool);
  }

 protected:
  virtual Runtime::Sequence<ConfigList::value_type> Registered() = 0;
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
    customAssetConfigLoadService = value;
  }

 protected:
  KezCustomAssetConfigLocatorBase() = default;

  Runtime::Sequence<ConfigList::value_type> Registered() override {
    return Runtime::Sequence<ConfigList::value_type>::Gathered(
        [service = CustomAssetConfigLoadService()] { return service->Configs(); });
  }

 private:
  Runtime::Ref<IKezCustomAssetConfigLoadService> customAssetConfigLoadService;
};

class KezCustomAssetConfigLocator
    : public KezCustomAssetConfigLocatorBase<IKezCustomAssetConfigLocator,
                                             KezCustomAssetConfigLocator> {};

}  // namespace Kezmo::Data::Configuration::CustomAsset
