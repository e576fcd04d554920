/*
 * Answers each show request with a finished result, without waiting for anything.
 */
#include "framework/services/ads/kez_fake_ads_provider.h"

namespace Kezmo::Monetization::Ads {

using namespace Runtime;
using namespace Model;

namespace {

template <class Result>
Result LoadedAndClosed() {
  Result result;
  result.IsLoaded = true;
  result.IsClosed = true;
  return result;
}

}  // namespace

// Defined here because the base's header is included by the fake's own header and so can't name
// the class itself.
Ref<IKezAdsProvider> FakeProviderInstance() { return KezFakeAdsProvider::Instance(); }

Task<KezBannerAdShowResult> KezFakeAdsProvider::ShowBannerAdAsync() {
  co_return LoadedAndClosed<KezBannerAdShowResult>();
}

Task<KezInterstitialAdShowResult> KezFakeAdsProvider::ShowInterstitialAdAsync() {
  co_return LoadedAndClosed<KezInterstitialAdShowResult>();
}

// Amount stays 0 and Type stays empty, so only the flag tells of the reward.
Task<KezRewardedAdShowResult> KezFakeAdsProvider::ShowRewardedAdAsync() {
  auto result = LoadedAndClosed<KezRewardedAdShowResult>();
  result.IsReceivedReward = true;
  co_return result;
}

}  // namespace Kezmo::Monetization::Ads
