/*
 * Sets out what a game can ask of an ads network, whichever one is behind it. KezAdsProviderBase
 * implements the settings and the asset lookup, and leaves readiness, hiding and showing to each
 * network's class.
 */
#pragma once

#include <string>

#include "framework/analytics/kez_analytics.h"
#include "framework/services/ads/kez_ad_show_result.h"
#include "framework/services/ads/kez_ads_config.h"
#include "runtime/flow/task.h"

namespace Kezmo::Monetization::Ads {

using Configuration::Model::IKezAdsConfig;
using Configuration::Model::KezAdsConfig;
using Configuration::Model::KezAdUnitIds;
using Kezmo::Analytics::IKezAnalytics;

/// Shows the ads of one network. Main thread only.
class IKezAdsProvider : public virtual IKezInitializable {
 public:
  virtual bool IsSupportedPlatform() const = 0;
  // Decides in KezAdsProviderBase which ad unit asset is looked up, the test one or the real one.
  virtual bool IsTestAdsEnabled() const = 0;

  // Not const, since the base loads the asset on first use. May return null when nothing is found.
  virtual Runtime::Ref<IKezAdsConfig> Config() = 0;
  virtual void SetConfig(Runtime::Ref<IKezAdsConfig> value) = 0;
  virtual Runtime::Ref<IKezAnalytics> Analytics() const = 0;
  virtual void SetAnalytics(Runtime::Ref<IKezAnalytics> value) = 0;
  virtual Runtime::Ref<KezAdUnitIds> AdUnitIds() = 0;
  virtual void SetAdUnitIds(Runtime::Ref<KezAdUnitIds> value) = 0;
  /// The resources folder of its assets, with the closing slash.
  virtual std::string Directory() const = 0;
  // The base puts the asset's name right behind it: "Monetization/Ads/" and "KezAdsConfig" give
  // "Monetization/Ads/KezAdsConfig". An asset already found is kept, so a later change doesn't
  // reload it.
  virtual void SetDirectory(std::string value) = 0;
  virtual std::string ProviderName() const = 0;
  virtual void SetProviderName(std::string value) = 0;

  virtual void HideBannerAd() = 0;
  virtual bool IsReady() const = 0;
  virtual bool IsBannerAdReady() const = 0;
  virtual bool IsInterstitialAdReady() const = 0;
  virtual bool IsRewardedAdReady() const = 0;

  virtual Runtime::Task<Model::KezBannerAdShowResult> ShowBannerAdAsync() = 0;
  virtual Runtime::Task<Model::KezInterstitialAdShowResult> ShowInterstitialAdAsync() = 0;
  virtual Runtime::Task<Model::KezRewardedAdShowResult> ShowRewardedAdAsync() = 0;
};

}  // namespace Kezmo::Monetization::Ads
