/*
 * Describes the listener to the type system and finds its settings on demand, where a config that
 * is already set wins over the locator.
 */
#include "framework/analytics/app_basic_analytics_events_listener.h"

#include "framework/core/configuration/assets/kez_custom_asset_config_locator.h"

namespace Kezmo::Analytics::Events::Listener {

using namespace Runtime;
using Kezmo::Data::Configuration::CustomAsset::KezCustomAssetConfigLocator;

void AppBasicAnalyticsEventsListener::Describe(TypeBuilder<AppBasicAnalyticsEventsListener>& type) {
  type.Base<KezBasicAnalyticsEventsListenerBase>();
  type.Field("config", &AppBasicAnalyticsEventsListener::config);
}

Ref<AppBasicAnalyticsEventsListener::Settings> AppBasicAnalyticsEventsListener::Config() {
  // The result is kept, so later calls skip the locator unless it gave nothing, in which case it
  // is asked again.
  if (!config) config = KezCustomAssetConfigLocator::Instance()->Get<Settings>();
  return config;
}

}  // namespace Kezmo::Analytics::Events::Listener
