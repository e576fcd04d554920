#pragma once

#include "framework/analytics/kez_analytics.h"
#include "kit/level/khc_level_info_service.h"

namespace Kezmo::HyperCasual::Analytics::Level {

class IKhcLevelAnalyticsService : public virtual IKezConstructible,
                                  public virtual IKezInitializable,
                                  public virtual IKezNamable {};

/// Reports every level that is started, won or lost, by the number that keeps rising when the level
/// scenes repeat.
class KhcLevelAnalyticsService
    : public DesignPatterns::Singleton::KezGlobalSingletonBase<IKhcLevelAnalyticsService,
                                                               KhcLevelAnalyticsService>,
      public IKhcLevelAnalyticsService {
 public:
  /// Takes an IKezAnalytics and an IKhcLevelInfoService.
  void Construct(const Dependencies& deps) override;

  void OnFirstFrame() override;
  void OnDestroy() override;

  Runtime::Ref<Kezmo::Analytics::IKezAnalytics> Analytics;
  Runtime::Ref<HyperCasual::Level::IKhcLevelInfoService> LevelInfoService;

 protected:
  virtual void RegisterEventHandlers();
  virtual void UnRegisterEventHandlers() {}

 private:
  int LevelNumber() const { return LevelInfoService->LevelInfo().FakeLevelIndex; }
};

}  // namespace Kezmo::HyperCasual::Analytics::Level
