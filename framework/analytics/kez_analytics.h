#pragma once

#include <cstdint>
#include <string>

#include "framework/core/lifecycle/kez_initializable.h"
#include "framework/core/lifecycle/kez_namable.h"

namespace Kezmo::Analytics {

namespace Model {

enum class KezAdAction { Undefined, Loaded, Show, Error, Clicked, Request, RewardReceived };

enum class KezAdType { Undefined, Video, RewardedVideo, Interstitial, Banner };

enum class KezAdError {
  Undefined,
  Unknown,
  Offline,
  NoFill,
  InternalError,
  InvalidRequest,
  UnableToPrecache,
};

enum class KezAnalyticsProgressionStatus { Undefined, Start, Success, Fail };

}  // namespace Model

/// Reports progress and ad activity to whichever analytics service the app uses. Main thread only.
class IKezAnalytics : public virtual IKezInitializable, public virtual IKezNamable {
 public:
  /// Empty until it is set.
  virtual std::string UserId() const = 0;
  virtual void SetUserId(std::string value) = 0;

  using IKezInitializable::Initialize;
  /// Takes the user id, unless it is empty, and starts the service, also a second time.
  virtual void Initialize(const std::string& userId) = 0;

  // A level that is given by its index is reported as "Level-" and that index.
  virtual void LevelFail(int levelIndex) = 0;
  virtual void LevelFail(const std::string& progression) = 0;
  virtual void LevelSuccess(int levelIndex) = 0;
  virtual void LevelSuccess(const std::string& progression) = 0;
  virtual void LevelStart(int levelIndex) = 0;
  virtual void LevelStart(const std::string& progression) = 0;

  virtual void NewAdEvent(Model::KezAdAction adAction, Model::KezAdType adType,
                          const std::string& adProviderName, const std::string& adPlacement) = 0;
  virtual void NewAdEvent(Model::KezAdAction adAction, Model::KezAdType adType,
                          const std::string& adProviderName, const std::string& adPlacement,
                          std::int64_t duration) = 0;
  virtual void NewAdEvent(Model::KezAdAction adAction, Model::KezAdType adType,
                          const std::string& adProviderName, const std::string& adPlacement,
                          Model::KezAdError noAdReason) = 0;

  virtual void NewDesignEvent(const std::string& eventName) = 0;
  virtual void NewDesignEvent(const std::string& eventName, float eventValue) = 0;

  virtual void NewProgressionEvent(Model::KezAnalyticsProgressionStatus progressionStatus,
                                   const std::string& progression) = 0;
  virtual void NewProgressionEvent(Model::KezAnalyticsProgressionStatus progressionStatus,
                                   const std::string& progression, int score) = 0;

  virtual void PauseTimer(const std::string& key) = 0;
  virtual void ResumeTimer(const std::string& key) = 0;
  virtual void StartTimer(const std::string& key) = 0;
  /// How long it has run, in the service's unit.
  virtual std::int64_t StopTimer(const std::string& key) = 0;
};

}  // namespace Kezmo::Analytics
