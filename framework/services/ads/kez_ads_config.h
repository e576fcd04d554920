#pragma once

#include <string>

#include "runtime/world/asset.h"

namespace Kezmo::Monetization::Ads::Configuration::Model {

class IKezAdsConfig {
 public:
  virtual ~IKezAdsConfig() = default;

  virtual bool IsEnabled() const = 0;
  virtual void SetIsEnabled(bool value) = 0;
  virtual std::string Key() const = 0;
};

/// Whether the app shows ads, and its key with the ads network.
class KezAdsConfig : public Runtime::Asset, public IKezAdsConfig {
 public:
  static void Describe(Runtime::TypeBuilder<KezAdsConfig>& type);

  bool IsEnabled() const override { return isEnabled; }
  void SetIsEnabled(bool value) override { isEnabled = value; }
  std::string Key() const override { return key; }

 private:
  bool isEnabled = true;
  std::string key;
};

/// What the ads network calls the app's ad units. The defaults are placeholders.
class KezAdUnitIds : public Runtime::Asset {
 public:
  static void Describe(Runtime::TypeBuilder<KezAdUnitIds>& type);

  const std::string& BannerAdUnitId() const { return bannerAdUnitId; }
  const std::string& InterstitialAdUnitId() const { return interstitialAdUnitId; }
  const std::string& RewardedAdUnitId() const { return rewardedAdUnitId; }

 private:
  std::string bannerAdUnitId = "test-banner";
  std::string interstitialAdUnitId = "test-interstitial";
  std::string rewardedAdUnitId = "test-rewarded";
};

}  // namespace Kezmo::Monetization::Ads::Configuration::Model
