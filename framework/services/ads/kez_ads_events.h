#pragma once

#include "framework/core/bus/kez_base_engine_event.h"

namespace Kezmo::Monetization::Ads::Events {

struct KezAdsEvents {
  /// A provider's IsInitialized has changed.
  struct OnInitialized : Kezmo::Events::KezBaseEngineEvent {};
};

}  // namespace Kezmo::Monetization::Ads::Events
