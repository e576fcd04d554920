#pragma once

#include "framework/services/ads/kez_fake_ads_provider.h"

namespace Kezmo::Monetization::Ads {

/// Where a game gets its ads from.
class IKezAdsManager : public virtual IKezInitializable {
 public:
  /// What the online provider's configuration says; false when either is missing.
  virtual bool IsEnabled() = 0;
  /// The fake provider.
  virtual Runtime::Ref<IKezAdsProvider> Offline() = 0;
  /// The provider on the manager's own object, if there is one.
  virtual Runtime::Ref<IKezAdsProvider> Online() = 0;
};

template <class TInstance, class TConcrete = TInstance>
class KezAdsManagerBase
    : public DesignPatterns::Singleton::KezGlobalSingletonBase<TInstance, TConcrete>,
      public virtual IKezAdsManager {
 public:
  bool IsEnabled() override {
    const Runtime::Ref<IKezAdsConfig> config = Online() ? Online()->Config() : nullptr;
    return config && config->IsEnabled();
  }

  Runtime::Ref<IKezAdsProvider> Offline() override {
    if (!offline) offline = KezFakeAdsProvider::Instance();
    return offline;
  }

  Runtime::Ref<IKezAdsProvider> Online() override { return this->FindOnce(online); }

 protected:
  KezAdsManagerBase() = default;

 private:
  Runtime::Ref<IKezAdsProvider> offline;
  Runtime::Ref<IKezAdsProvider> online;
};

class KezAdsManager : public KezAdsManagerBase<IKezAdsManager, KezAdsManager> {};

}  // namespace Kezmo::Monetization::Ads
