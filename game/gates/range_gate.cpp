/*
 * Lets the counter gate do its own work first, then changes the one shot lifetime that the
 * ShotterHandler holds.
 */
#include "game/gates/range_gate.h"

#include "game/shooting/shotter_handler.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

void RangeGate::Describe(TypeBuilder<RangeGate>& type) {
  type.Base<CounterGate>();
  type.Field("subtractTime", &RangeGate::subtractTime);
}

void RangeGate::OnTrigger() {
  CounterGate::OnTrigger();
  ReactiveProperty<float>& lifetime = ShotterHandler::Instance()->DestroyTime();
  // With a subtractTime of 0.05, a Level of 4 adds 0.2 seconds and a Level of -4 takes 0.2 away.
  lifetime.SetValue(lifetime.Value() + subtractTime * static_cast<float>(Level));
}

}  // namespace Kezmo::Ostrane
