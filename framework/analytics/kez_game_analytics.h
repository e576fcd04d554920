/*
 * Declares the analytics back end as overrides on KezAnalyticsBase, to which the class passes
 * itself as a template argument. Events come in three kinds, for ads, design and progression, and
 * overloads carry an optional extra such as a duration, an error, a value or a score. Timers are
 * addressed by a string key.
 */
#pragma once

#include "framework/analytics/kez_analytics_base.h"

namespace Kezmo::GameAnalytics {

/// The analytics back end: it hands every call to the run's Runtime::AnalyticsSdk.
class KezGameAnalytics
    : public Analytics::KezAnalyticsBase<Analytics::IKezAnalytics, KezGameAnalytics> {
 public:
  using AdAction = Analytics::Model::KezAdAction;
  using AdError = Analytics::Model::KezAdError;
  using AdType = Analytics::Model::KezAdType;
  using Status = Analytics::Model::KezAnalyticsProgressionStatus;

  void SetUserId(std::string value) override;

  using KezAnalyticsBase::Initialize;
  // An override hides the base overloads of the same name, so the using-declaration is what keeps
  // them callable on this class.
  void Initialize() override;

  void NewAdEvent(AdAction adAction, AdType adType, const std::string& adProviderName,
                  const std::string& adPlacement) override;
  void NewAdEvent(AdAction adAction, AdType adType, const std::string& adProviderName,
                  const std::string& adPlacement, std::int64_t duration) override;
  void NewAdEvent(AdAction adAction, AdType adType, const std::string& adProviderName,
                  const std::string& adPlacement, AdError noAdReason) override;

  void NewDesignEvent(const std::string& eventName) override;
  void NewDesignEvent(const std::string& eventName, float eventValue) override;

  void NewProgressionEvent(Status progressionStatus, const std::string& progression) override;
  void NewProgressionEvent(Status progressionStatus, const std::string& progression,
                           int score) override;

  void PauseTimer(const std::string& key) override;
  void ResumeTimer(const std::string& key) override;
  void StartTimer(const std::string& key) override;
  // The result has the type that NewAdEvent takes as its duration, so it can be passed on without
  // narrowing.
  std::int64_t StopTimer(const std::string& key) override;
};

}  // namespace Kezmo::GameAnalytics
