/*
 * Carries the kit's analytics calls over to the analytics SDK. The event methods pack their
 * arguments into an ad, design or progression report, with the kit's enums translated by ToSdk,
 * and hand it to Send. Level reports from the base class arrive here through NewProgressionEvent.
 * Timers are passed on by key, and nothing about them is kept here.
 */
#include "framework/analytics/kez_game_analytics.h"

#include "runtime/sdk/analytics_sdk.h"

namespace Kezmo::GameAnalytics {

using namespace Runtime;
using namespace Analytics::Model;

namespace {

/// What `sentAs` has at the place of `value`; outside the list, the SDK's Undefined.
template <class Theirs, class Ours>
Theirs Translate(Ours value, std::initializer_list<Theirs> sentAs) {
  // Translation goes by position, so each list below must follow the order of the kit's enum. A
  // negative value becomes huge in this cast and so falls outside the list too.
  const auto place = static_cast<std::size_t>(value);
  return place < sentAs.size() ? std::data(sentAs)[place] : Theirs::Undefined;
}

AdReport::Action ToSdk(KezAdAction action) {
  using enum AdReport::Action;
  // KezAdAction has Error at place 3, which is sent as FailedShow; the other names agree.
  return Translate(action, {Undefined, Loaded, Show, FailedShow, Clicked, Request, RewardReceived});
}

AdReport::Type ToSdk(KezAdType type) {
  using enum AdReport::Type;
  return Translate(type, {Undefined, Video, RewardedVideo, Interstitial, Banner});
}

AdReport::Reason ToSdk(KezAdError error) {
  using enum AdReport::Reason;
  return Translate(error, {Undefined, Unknown, Offline, NoFill, InternalError, InvalidRequest,
                           UnableToPrecache});
}

ProgressionReport::Status ToSdk(KezAnalyticsProgressionStatus status) {
  using enum ProgressionReport::Status;
  // Success, at place 2, is sent as Complete.
  return Translate(status, {Undefined, Start, Complete, Fail});
}

// Asked anew for each call, so nothing here holds on to an SDK that is no longer the current one.
AnalyticsSdk& Sdk() { return AnalyticsSdk::Current(); }

}  // namespace

// Sets the base's copy and the SDK's together, so that UserId gives what the SDK was told. The
// value is copied into the first call rather than moved, because the second still needs it.
void KezGameAnalytics::SetUserId(std::string value) {
  KezAnalyticsBase::SetUserId(value);
  Sdk().SetUserId(value);
}

// The base's Initialize with a user id ends up here after SetUserId, so an id that isn't empty
// reaches the SDK before Start.
void KezGameAnalytics::Initialize() {
  Sdk().Start();
  SetIsInitialized(true);
}

void KezGameAnalytics::NewAdEvent(AdAction adAction, AdType adType,
                                  const std::string& adProviderName,
                                  const std::string& adPlacement) {
  Sdk().Send(AdReport{ToSdk(adAction), ToSdk(adType), adProviderName, adPlacement});
}

void KezGameAnalytics::NewAdEvent(AdAction adAction, AdType adType,
                                  const std::string& adProviderName, const std::string& adPlacement,
                                  std::int64_t duration) {
  Sdk().Send(AdReport{ToSdk(adAction), ToSdk(adType), adProviderName, adPlacement, duration});
}

void KezGameAnalytics::NewAdEvent(AdAction adAction, AdType adType,
                                  const std::string& adProviderName, const std::string& adPlacement,
                                  AdError noAdReason) {
  // The nullopt stands in the duration's place, so that the reason lands in the field after it.
  Sdk().Send(AdReport{ToSdk(adAction), ToSdk(adType), adProviderName, adPlacement, std::nullopt,
                      ToSdk(noAdReason)});
}

void KezGameAnalytics::NewDesignEvent(const std::string& eventName) {
  Sdk().Send(DesignReport{eventName});
}

void KezGameAnalytics::NewDesignEvent(const std::string& eventName, float eventValue) {
  Sdk().Send(DesignReport{eventName, eventValue});
}

void KezGameAnalytics::NewProgressionEvent(Status progressionStatus,
                                           const std::string& progression) {
  Sdk().Send(ProgressionReport{ToSdk(progressionStatus), progression});
}

void KezGameAnalytics::NewProgressionEvent(Status progressionStatus, const std::string& progression,
                                           int score) {
  Sdk().Send(ProgressionReport{ToSdk(progressionStatus), progression, score});
}

void KezGameAnalytics::PauseTimer(const std::string& key) { Sdk().PauseTimer(key); }
void KezGameAnalytics::ResumeTimer(const std::string& key) { Sdk().ResumeTimer(key); }
void KezGameAnalytics::StartTimer(const std::string& key) { Sdk().StartTimer(key); }
std::int64_t KezGameAnalytics::StopTimer(const std::string& key) { return Sdk().StopTimer(key); }

}  // namespace Kezmo::GameAnalytics
