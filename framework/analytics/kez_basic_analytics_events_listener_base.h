#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/analytics/kez_game_analytics.h"
#include "framework/core/lifecycle/kez_constructible.h"
#include "framework/core/singletons/kez_global_singleton_base.h"
#include "runtime/base/date_time.h"
#include "runtime/world/time.h"

namespace Kezmo::Analytics::Events::Listener {

/// The place where a game turns its own events into analytics calls.
template <class TInstance, class TConcrete = TInstance>
class KezBasicAnalyticsEventsListenerBase
    : public DesignPatterns::Singleton::KezGlobalSingletonBase<TInstance, TConcrete>,
      public virtual IKezConstructible {
  using Base = DesignPatterns::Singleton::KezGlobalSingletonBase<TInstance, TConcrete>;

 public:
  static void Describe(Runtime::TypeBuilder<KezBasicAnalyticsEventsListenerBase>& type) {
    type.template Base<Base>();
    type.Field("InitialListenDelay", &KezBasicAnalyticsEventsListenerBase::InitialListenDelay);
  }

  /// Takes the analytics service from the first dependency, unless that is null.
  void Construct(const Dependencies& deps) override {
    if (const auto service = deps.At<IKezAnalytics>(0)) SetAnalytics(service);
  }

  virtual Runtime::Ref<IKezAnalytics> Analytics() const { return analytics; }
  virtual void SetAnalytics(Runtime::Ref<IKezAnalytics> value) { analytics = value; }

  /// The run's real time when the listener was created.
  virtual Runtime::TimeSpan StartTime() const { return startTime; }
  virtual void SetStartTime(Runtime::TimeSpan value) { startTime = value; }
  virtual Runtime::TimeSpan ElapsedTime() const { return RealTime() - StartTime(); }
  /// False during the first InitialListenDelay seconds, whose events are not worth reporting.
  virtual bool IsElapsedTimeValid() const {
    return ElapsedTime().TotalSeconds() > InitialListenDelay;
  }

  /// Cancelled when this component is destroyed.
  virtual Runtime::CancellationToken CancellationToken() {
    if (!cancellationToken) {
      const auto lifetime = std::make_shared<Lifetime>();
      this->Own(Runtime::Disposable(lifetime));
      cancellationToken = lifetime->source.Token();
    }
    return *cancellationToken;
  }

  /// Makes a value fit for an event's name.
  virtual std::string NicifyValue(std::string value) const {
    std::erase_if(value, [](char each) { return each == ' ' || each == '[' || each == ']'; });
    return value;
  }

  void OnCreate() override {
    Base::OnCreate();
    Construct({GameAnalytics::KezGameAnalytics::Instance()});
    SetStartTime(RealTime());
    RegisterEventHandlers();
  }

  void OnDestroy() override {
    UnRegisterEventHandlers();
    Base::OnDestroy();
  }

  float InitialListenDelay = 5;

 protected:
  KezBasicAnalyticsEventsListenerBase() = default;

  virtual void RegisterEventHandlers() {}
  virtual void UnRegisterEventHandlers() {}

 private:
  struct Lifetime : Runtime::Activity {
    void OnEnd() override { source.Cancel(); }
    Runtime::CancellationSource source;
  };

  static Runtime::TimeSpan RealTime() {
    return Runtime::TimeSpan::FromSeconds(Runtime::Time::RealNow());
  }

  Runtime::Ref<IKezAnalytics> analytics;
  Runtime::TimeSpan startTime;
  std::optional<Runtime::CancellationToken> cancellationToken;
};

}  // namespace Kezmo::Analytics::Events::Listener
