#include "framework/analytics/types.h"

#include "framework/analytics/kez_facebook_initializer.h"
#include "framework/analytics/kez_game_analytics.h"
#include "runtime/reflect/type_registry.h"

namespace Kezmo {

void RegisterAnalyticsTypes(Runtime::TypeRegistry& types) {
  types.Add<Facebook::KezFacebookInitializer, GameAnalytics::KezGameAnalytics>("framework");
}

}  // namespace Kezmo
