#pragma once

#include "framework/core/bus/kez_base_engine_event.h"

namespace Kezmo::HyperCasual::Events {

/// The root of the bus events of the kit and of the games on it.
struct KhcBaseEngineEvent : Kezmo::Events::KezBaseEngineEvent {};

}  // namespace Kezmo::HyperCasual::Events
