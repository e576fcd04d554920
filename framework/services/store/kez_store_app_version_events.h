#pragma once

#include "framework/core/bus/kez_base_engine_event.h"
#include "framework/services/store/kez_store_app_version_response.h"

namespace Kezmo::Web::API::Store::Events {

/// How a version check ended. Each carries the store's answer.
struct KezStoreAppVersionEvents {
  /// The store has the installed version, or could not be asked.
  struct OnLatest : Kezmo::Events::KezBaseEngineEvent, Model::KezStoreAppVersionResponse {};
  /// The store has a newer version.
  struct OnUpdate : Kezmo::Events::KezBaseEngineEvent, Model::KezStoreAppVersionResponse {};
};

}  // namespace Kezmo::Web::API::Store::Events
