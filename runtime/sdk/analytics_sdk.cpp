#include "runtime/sdk/analytics_sdk.h"

#include <cmath>
#include <map>

#include "runtime/base/run.h"
#include "runtime/reflect/enums.h"
#include "runtime/reflect/json_writer.h"
#include "runtime/sdk/sdk_journal.h"
#include "runtime/world/time.h"

namespace Runtime {
namespace {

constexpr std::string_view kSdk = "analytics";

class AnalyticsStandIn : public AnalyticsSdk {
 public:
  void Start() override { SdkJournal::Record(kSdk, "start"); }

  void SetUserId(const std::string& userId) override {
    SdkJournal::Record(kSdk, "user", [&](JsonWriter& json) { json.Key("id").Text(userId); });
  }

  void Send(const ProgressionReport& report) override {
    SdkJournal::Record(kSdk, "progression", [&](JsonWriter& json) {
      json.Key("status").Text(EnumToText(report.status)).Key("name").Text(report.name);
      if (report.score) json.Key("score").Integer(*report.score);
    });
  }

  void Send(const DesignReport& report) override {
    SdkJournal::Record(kSdk, "design", [&](JsonWriter& json) {
      json.Key("name").Text(report.name);
      // JSON has no way to write an infinity or a NaN, so such a value is left out like a missing
      // one.
      if (report.value && std::isfinite(*report.value)) json.Key("value").Number(*report.value);
    });
  }

  void Send(const AdReport& report) override {
    SdkJournal::Record(kSdk, "ad", [&](JsonWriter& json) {
      json.Key("action").Text(EnumToText(report.action)).Key("type").Text(EnumToText(report.type));
      json.Key("provider").Text(report.provider).Key("placement").Text(report.placement);
      if (report.duration) json.Key("duration").Integer(*report.duration);
      if (report.noAdReason) json.Key("reason").Text(EnumToText(*report.noAdReason));
    });
  }

  void StartTimer(const std::string& key) override { timers[key] = {0, Time::RealNow()}; }

  void PauseTimer(const std::string& key) override {
    // Folds the time so far into `earlier`. Pausing twice changes nothing, and the check keeps an
    // unknown key from being entered by the lookup.
    if (timers.contains(key)) timers[key] = {timers[key].Seconds(), std::nullopt};
  }

  void ResumeTimer(const std::string& key) override {
    // A timer that is still running keeps its count, since that is folded in before the clock
    // restarts.
    if (timers.contains(key)) timers[key] = {timers[key].Seconds(), Time::RealNow()};
  }

  std::int64_t StopTimer(const std::string& key) override {
    // Taking the timer out makes a second stop return 0. Started at 10 s, paused at 12, resumed at
    // 20 and stopped at 21.5, it gives 2 + 1.5 s, which is 3500.
    const auto stopped = timers.extract(key);
    return stopped ? std::llround(stopped.mapped().Seconds() * 1000) : 0;
  }

 private:
  struct Timer {
    double Seconds() const { return earlier + (since ? Time::RealNow() - *since : 0); }

    double earlier = 0;
    std::optional<double> since;  ///< None while it is paused.
  };

  std::map<std::string, Timer> timers;
};

}  // namespace

AnalyticsSdk& AnalyticsSdk::Current() {
  AnalyticsSdk* provided = Run::Find<AnalyticsSdk>();
  return provided ? *provided : Run::Get<AnalyticsStandIn>();
}

}  // namespace Runtime
