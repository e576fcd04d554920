/*
 * Turns the counter of a passed gate into a change of the shooter's spawn delay.
 */
#include "game/gates/fire_gate.h"

#include "game/shooting/shotter_handler.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

void FireGate::Describe(TypeBuilder<FireGate>& type) {
  type.Base<CounterGate>();
  type.Field("subtractTime", &FireGate::subtractTime);
}

void FireGate::OnTrigger() {
  CounterGate::OnTrigger();
  ReactiveProperty<float>& delay = ShotterHandler::Instance()->SpawnDelay();
  // At 0.02 per unit, a `Level` of 5 takes 0.1 seconds off and -5 adds 0.1.
  delay.SetValue(delay.Value() - subtractTime * static_cast<float>(Level));
}

}  // namespace Kezmo::Ostrane
