#pragma once

#include "framework/analytics/kez_basic_analytics_events_listener_base.h"
#include "framework/core/configuration/assets/kez_custom_asset_config_base.h"

namespace Kezmo::Analytics::Events::Listener {
namespace Data::Configuration::CustomAsset::Model {

/// The settings of the app's listener. It has none so far.
class AppBasicAnalyticsConfig
    : public Kezmo::Data::Configuration::CustomAsset::Model::KezCustomAssetConfigBase {};

}  // namespace Data::Configuration::CustomAsset::Model

/// The app's own listener. This game reports nothing beyond the kit's level events.
class AppBasicAnalyticsEventsListener
    : public KezBasicAnalyticsEventsListenerBase<AppBasicAnalyticsEventsListener> {
 public:
  using Settings = Data::Configuration::CustomAsset::Model::AppBasicAnalyticsConfig;

  static void Describe(Runtime::TypeBuilder<AppBasicAnalyticsEventsListener>& type);

  /// The editor-set settings, or else those that the configuration locator finds.
  Runtime::Ref<Settings> Config();

 private:
  Runtime::Ref<Settings> config;
};

}  // namespace Kezmo::Analytics::Events::Listener
