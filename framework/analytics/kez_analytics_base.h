/*
 * Funnels the level calls of an analytics back end into a single event method. An index is first
 * made into a name, the overload for names then picks the status, and NewProgressionEvent, left to
 * the concrete back end, does the sending. The user id is kept here as well.
 */
#pragma once

#include <string>
#include <utility>

#include "framework/analytics/kez_analytics.h"
#include "framework/core/singletons/kez_global_singleton_base.h"

namespace Kezmo::Analytics {

/// What every analytics back end shares: it turns level reports into progression events.
template <class TInstance, class TConcrete = TInstance>
class KezAnalyticsBase
    : public DesignPatterns::Singleton::KezGlobalSingletonBase<TInstance, TConcrete>,
      public virtual IKezAnalytics {
 public:
  std::string UserId() const override { return currentUserId; }
  void SetUserId(std::string value) override { currentUserId = std::move(value); }

  using DesignPatterns::Singleton::KezGlobalSingletonBase<TInstance, TConcrete>::Initialize;
  // An empty id leaves the earlier one in place. SetUserId is virtual and runs first, so a back
  // end that overrides it gets the id before its service starts.
  void Initialize(const std::string& userId) override {
    if (!userId.empty()) SetUserId(userId);
    Initialize();
  }

  void LevelFail(int levelIndex) override { LevelFail(NameOf(levelIndex)); }
  void LevelSuccess(int levelIndex) override { LevelSuccess(NameOf(levelIndex)); }
  void LevelStart(int levelIndex) override { LevelStart(NameOf(levelIndex)); }

  void LevelFail(const std::string& progression) override {
    NewProgressionEvent(Model::KezAnalyticsProgressionStatus::Fail, progression);
  }

  void LevelSuccess(const std::string& progression) override {
    NewProgressionEvent(Model::KezAnalyticsProgressionStatus::Success, progression);
  }

  void LevelStart(const std::string& progression) override {
    NewProgressionEvent(Model::KezAnalyticsProgressionStatus::Start, progression);
  }

 private:
  static constexpr char levelPrefix[] = "Level-";

  // Index 3 gives "Level-3": the number is used as it is, neither padded nor shifted to count from
  // 1.
  static std::string NameOf(int levelIndex) { return levelPrefix + std::to_string(levelIndex); }

  std::string currentUserId;
};

}  // namespace Kezmo::Analytics
