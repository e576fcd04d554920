#pragma once

#include "game/gates/counter_gate.h"

namespace Kezmo::Ostrane {

/// Makes the runner shoot faster, or slower while its counter is negative.
class FireGate : public CounterGate {
 public:
  static void Describe(Runtime::TypeBuilder<FireGate>& type);

  void OnTrigger() override;

 private:
  float subtractTime = 0;  ///< Seconds off the spawn delay per unit of Level.
};

}  // namespace Kezmo::Ostrane
