/*
 * Registers the analytics classes, all with the "framework" label, in the registry that the caller
 * hands in. The listener's nested Settings is a type in its own right, so it is listed beside the
 * listener.
 */
#include "framework/analytics/types.h"

#include "framework/analytics/app_basic_analytics_events_listener.h"
#include "framework/analytics/kez_facebook_initializer.h"
#include "framework/analytics/kez_game_analytics.h"
#include "runtime/reflect/type_registry.h"

namespace Kezmo {

void RegisterAnalyticsTypes(Runtime::TypeRegistry& types) {
  using Analytics::Events::Listener::AppBasicAnalyticsEventsListener;
  types.Add<Facebook::KezFacebookInitializer, GameAnalytics::KezGameAnalytics>("framework");
  types.Add<AppBasicAnalyticsEventsListener, AppBasicAnalyticsEventsListener::Settings>(
      "framework");
}

}  // namespace Kezmo
