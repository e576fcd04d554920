#pragma once

#include "framework/core/bus/kez_base_engine_event.h"
#include "runtime/base/math.h"

namespace Kezmo::Systems::FireSystem::Extinguish::Events {

/// Every fire cools around the position.
struct KezFireExtinguishHitEvent : Kezmo::Events::KezBaseEngineEvent {
  float Strength = 0;
  Runtime::Vector3 Position;  ///< In the world.
};

}  // namespace Kezmo::Systems::FireSystem::Extinguish::Events
