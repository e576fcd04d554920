#pragma once

#include <optional>
#include <string>
#include <utility>

#include "framework/analytics/kez_game_analytics.h"
#include "framework/core/bus/kez_message_bus.h"
#include "framework/core/lifecycle/kez_constructible.h"
#include "framework/services/ads/kez_ads_events.h"
#include "framework/services/ads/kez_ads_provider.h"
#include "runtime/base/platform.h"
#include "runtime/world/assets.h"

namespace Kezmo::Monetization::Ads {

/// KezFakeAdsProvider::Instance, for the base that it derives from.
Runtime::Ref<IKezAdsProvider> FakeProviderInstance();

/// What every network's provider shares: its assets, the link to analytics, and the fake that
/// stands in where the network can't run. A provider sets IsInitialized once its network is ready.
template <class TInstance, class TConcrete = TInstance>
class KezAdsProviderBase
    : public DesignPatterns::Singleton::KezGlobalSingletonBase<TInstance, TConcrete>,
      public virtual IKezAdsProvider,
      public virtual IKezConstructible {
  using Singleton = DesignPatterns::Singleton::KezGlobalSingletonBase<TInstance, TConcrete>;

 public:
  static void Describe(Runtime::TypeBuilder<KezAdsProviderBase>& type) {
    type.template Base<Singleton>();
    type.Field("config", &KezAdsProviderBase::config);
    type.Field("adUnitIds", &KezAdsProviderBase::adUnitIds);
  }

  void Initialize() override {
    if (IsSupportedPlatform()) {
      Construct({GameAnalytics::KezGameAnalytics::Instance()});
      return;
    }
    SetFakeAdsProvider(FakeProviderInstance());
    SetIsInitialized(true);
    Runtime::Log::Warning("{0} is unsupported platform for 'Kez Ads'. Using fake one.",
                          Runtime::kPlatformName);
  }

  /// Takes the analytics service, unless that is null.
  void Construct(const Dependencies& deps) override {
    if (const auto service = deps.At<IKezAnalytics>(0)) SetAnalytics(service);
  }

  void OnPause(bool paused) override {
    const std::optional<std::string> adUnitId = CurrentAdUnitId();
    if (!adUnitId || !Analytics()) return;
    if (paused) {
      Analytics()->PauseTimer(*adUnitId);
    } else {
      Analytics()->ResumeTimer(*adUnitId);
    }
  }

  bool IsSupportedPlatform() const override { return true; }
  bool IsTestAdsEnabled() const override { return false; }

  /// These two are looked up in Directory until they are set or found. A miss is logged.
  Runtime::Ref<IKezAdsConfig> Config() override { return LoadOnce(config, ConfigName()); }
  Runtime::Ref<KezAdUnitIds> AdUnitIds() override {
    return LoadOnce(adUnitIds,
                    IsTestAdsEnabled() ? "KezAndroidTestAdUnitIds" : "KezAndroidAdUnitIds");
  }

  /// Throws InvalidCastError for anything but null or a KezAdsConfig.
  void SetConfig(Runtime::Ref<IKezAdsConfig> value) override {
    const auto asset = value.As<KezAdsConfig>();
    if (value && !asset) throw Runtime::InvalidCastError("The configuration is no KezAdsConfig");
    config = asset;
  }

  void SetAdUnitIds(Runtime::Ref<KezAdUnitIds> value) override { adUnitIds = value; }
  Runtime::Ref<IKezAnalytics> Analytics() const override { return analytics; }
  void SetAnalytics(Runtime::Ref<IKezAnalytics> value) override { analytics = value; }
  std::string Directory() const override { return directory; }
  void SetDirectory(std::string value) override { directory = std::move(value); }
  std::string ProviderName() const override { return providerName; }
  void SetProviderName(std::string value) override { providerName = std::move(value); }

 protected:
  KezAdsProviderBase() = default;

  void SetIsInitialized(bool value) override {
    if (value == this->IsInitialized()) return;
    Singleton::SetIsInitialized(value);
    Reactive::KezMessageBus::Publish(Events::KezAdsEvents::OnInitialized{});
  }

  /// Only set on an unsupported platform.
  virtual Runtime::Ref<IKezAdsProvider> FakeAdsProvider() const { return fakeAdsProvider; }
  virtual void SetFakeAdsProvider(Runtime::Ref<IKezAdsProvider> value) { fakeAdsProvider = value; }
  virtual std::string ConfigName() const { return configName; }
  virtual void SetConfigName(std::string value) { configName = std::move(value); }
  /// The ad unit whose analytics timer pauses and resumes with the application.
  virtual std::optional<std::string> CurrentAdUnitId() const { return currentAdUnitId; }
  virtual void SetCurrentAdUnitId(std::optional<std::string> value) {
    currentAdUnitId = std::move(value);
  }

 private:
  template <class T>
  Runtime::Ref<T> LoadOnce(Runtime::Ref<T>& asset, const std::string& name) {
    if (asset || !IsSupportedPlatform()) return asset;
    asset = Runtime::Resources::Load<T>(Directory() + name);
    if (!asset) {
      Runtime::Log::Error("Could not find any '{}' file under '{}' path", Runtime::TypeOf<T>().name,
                          Directory());
    }
    return asset;
  }

  Runtime::Ref<KezAdsConfig> config;
  Runtime::Ref<KezAdUnitIds> adUnitIds;
  Runtime::Ref<IKezAnalytics> analytics;
  Runtime::Ref<IKezAdsProvider> fakeAdsProvider;
  std::string directory = "Monetization/Ads/";
  std::string providerName;
  std::string configName = "KezAdsConfig";
  std::optional<std::string> currentAdUnitId;
};

}  // namespace Kezmo::Monetization::Ads
