/*
 * Gives gates their common response to being passed: a log entry and a haptic request.
 */
#include "game/gates/gate.h"

#include "game/events.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

void GateType::Describe(TypeBuilder<GateType>& type) { type.Field("Value", &GateType::value); }

void Gate::Describe(TypeBuilder<Gate>& type) {
  type.Field("DebugMessage", &Gate::DebugMessage);
  type.Field("GateType", &Gate::GateType);
}

void Gate::OnTrigger() {
  // Needs `GateType` to be set, as its name is read here.
  Log::Info("{}Message : {}", GateType->Name(), DebugMessage);
  RequestSoftImpact();
}

}  // namespace Kezmo::Ostrane
