#pragma once

#include "game/gates/counter_gate.h"

namespace Kezmo::Ostrane {

/// Makes the runner's later shots fly further, or less far while its counter is negative.
class RangeGate : public CounterGate {
 public:
  static void Describe(Runtime::TypeBuilder<RangeGate>& type);

  void OnTrigger() override;

 private:
  float subtractTime = 0;  ///< Seconds added to a shot's lifetime per unit of Level.
};

}  // namespace Kezmo::Ostrane
