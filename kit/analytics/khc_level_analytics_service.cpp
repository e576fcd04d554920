/*
 * Forwards level events from the message bus to analytics. On the first frame Construct receives
 * the two services, and only then are the subscriptions made, because their callbacks dereference
 * both. Each report looks up the level number when its event arrives.
 */
#include "kit/analytics/khc_level_analytics_service.h"

#include "framework/analytics/kez_game_analytics.h"
#include "framework/core/bus/kez_message_bus.h"
#include "kit/level/khc_level_events.h"

namespace Kezmo::HyperCasual::Analytics::Level {

using namespace HyperCasual::Level;
using HyperCasual::Level::Events::KhcLevelEvents;
using Reactive::KezMessageBus;

// The positions matter: index 0 is the analytics and index 1 the level info, the order in which
// OnFirstFrame passes them.
void KhcLevelAnalyticsService::Construct(const Dependencies& deps) {
  Analytics = deps.At<Kezmo::Analytics::IKezAnalytics>(0);
  LevelInfoService = deps.At<IKhcLevelInfoService>(1);
}

void KhcLevelAnalyticsService::OnFirstFrame() {
  Construct({GameAnalytics::KezGameAnalytics::Instance(), KhcLevelInfoService::Instance()});
  RegisterEventHandlers();
}

void KhcLevelAnalyticsService::OnDestroy() {
  KezGlobalSingletonBase::OnDestroy();
  UnRegisterEventHandlers();
}

void KhcLevelAnalyticsService::RegisterEventHandlers() {
  KezMessageBus::OnEvent<KhcLevelEvents::OnFail>().Subscribe(
      this, [this] { Analytics->LevelFail(LevelNumber()); });
  KezMessageBus::OnEvent<KhcLevelEvents::OnStart>().Subscribe(
      this, [this] { Analytics->LevelStart(LevelNumber()); });
  KezMessageBus::OnEvent<KhcLevelEvents::OnSuccess>().Subscribe(
      this, [this] { Analytics->LevelSuccess(LevelNumber()); });
}

}  // namespace Kezmo::HyperCasual::Analytics::Level
