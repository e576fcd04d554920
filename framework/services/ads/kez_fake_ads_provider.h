/*
 * Stands in for a real network where none can run, reporting itself ready even before Initialize.
 */
#pragma once

#include "framework/services/ads/kez_ads_provider_base.h"

namespace Kezmo::Monetization::Ads {

/// Shows nothing, and answers every request at once with success.
class KezFakeAdsProvider : public KezAdsProviderBase<IKezAdsProvider, KezFakeAdsProvider> {
 public:
  // The base's version would take its supported branch here, as IsSupportedPlatform stays true,
  // and would fetch analytics without ever setting IsInitialized.
  void Initialize() override { SetIsInitialized(true); }

  void HideBannerAd() override {}
  bool IsReady() const override { return true; }
  bool IsBannerAdReady() const override { return true; }
  bool IsInterstitialAdReady() const override { return true; }
  bool IsRewardedAdReady() const override { return true; }

  Runtime::Task<Model::KezBannerAdShowResult> ShowBannerAdAsync() override;
  Runtime::Task<Model::KezInterstitialAdShowResult> ShowInterstitialAdAsync() override;
  Runtime::Task<Model::KezRewardedAdShowResult> ShowRewardedAdAsync() override;
};

}  // namespace Kezmo::Monetization::Ads
