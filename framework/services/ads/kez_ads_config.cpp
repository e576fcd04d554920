/*
 * Names the private fields of the two ads assets for the runtime's reflection. Each name is a
 * string of its own, so renaming a member doesn't change the name that reflection knows.
 */
#include "framework/services/ads/kez_ads_config.h"

#include "runtime/reflect/type_builder.h"

namespace Kezmo::Monetization::Ads::Configuration::Model {

using namespace Runtime;

void KezAdsConfig::Describe(TypeBuilder<KezAdsConfig>& type) {
  type.Field("isEnabled", &KezAdsConfig::isEnabled);
  type.Field("key", &KezAdsConfig::key);
}

void KezAdUnitIds::Describe(TypeBuilder<KezAdUnitIds>& type) {
  type.Field("bannerAdUnitId", &KezAdUnitIds::bannerAdUnitId);
  type.Field("interstitialAdUnitId", &KezAdUnitIds::interstitialAdUnitId);
  type.Field("rewardedAdUnitId", &KezAdUnitIds::rewardedAdUnitId);
}

}  // namespace Kezmo::Monetization::Ads::Configuration::Model
