#pragma once

#include <optional>

#include "framework/core/bus/kez_base_engine_event.h"
#include "runtime/base/math.h"

// The framework's own events, for games that want them.
namespace Kezmo::Events {

struct KezGameIsStartedEvent : KezBaseEngineEvent {};
struct KezTimeIsUpEvent : KezBaseEngineEvent {};

namespace Scenario {

struct KezScenarioEvent : KezBaseEngineEvent {
  int NextScene = 0;

 protected:
  KezScenarioEvent() = default;
};

struct KezScenarioFailedEvent : KezScenarioEvent {
  KezScenarioFailedEvent() = default;
};

struct KezScenarioSucceededEvent : KezScenarioEvent {
  KezScenarioSucceededEvent() = default;

  std::optional<Runtime::Vector3> Position;
};

}  // namespace Scenario
}  // namespace Kezmo::Events
