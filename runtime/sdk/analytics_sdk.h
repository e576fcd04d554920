#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Runtime {

struct ProgressionReport {
  enum class Status { Undefined, Start, Complete, Fail };

  Status status = Status::Undefined;
  std::string name;
  std::optional<int> score;
};

struct DesignReport {
  std::string name;
  std::optional<float> value;
};

struct AdReport {
  enum class Action { Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
  enum class Type { Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };
  enum class Reason {
    Undefined,
    Unknown,
    Offline,
    NoFill,
    InternalError,
    InvalidRequest,
    UnableToPrecache,
  };

  Action action = Action::Undefined;
  Type type = Type::Undefined;
  std::string provider;
  std::string placement;
  std::optional<std::int64_t> duration;
  std::optional<Reason> noAdReason;
};

/// The client of an outside analytics service. Main thread only.
class AnalyticsSdk {
 public:
  /// The one that the run was provided with, or else a stand-in that writes to the SdkJournal.
  static AnalyticsSdk& Current();

  virtual ~AnalyticsSdk() = default;

  virtual void Start() = 0;
  virtual void SetUserId(const std::string& userId) = 0;

  virtual void Send(const ProgressionReport& report) = 0;
  virtual void Send(const DesignReport& report) = 0;
  virtual void Send(const AdReport& report) = 0;

  /// Timers count real time. Starting one again sets it back to 0.
  virtual void StartTimer(const std::string& key) = 0;
  virtual void PauseTimer(const std::string& key) = 0;
  virtual void ResumeTimer(const std::string& key) = 0;
  /// The milliseconds that it has run, without its pauses; 0 for one that was not started.
  virtual std::int64_t StopTimer(const std::string& key) = 0;
};

}  // namespace Runtime
