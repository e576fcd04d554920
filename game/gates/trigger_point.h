#pragma once

#include <vector>

#include "game/gates/counter_gate.h"

namespace Kezmo::Ostrane {

/// The trigger of a gate. It fires the gate at every entry of the runner, and passes shots on.
class TriggerPoint : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<TriggerPoint>& type);

  void OnFirstFrame() override { RegisterEventHandlers(); }
  void OnTriggerContact(Runtime::Collider& other) override;

  Runtime::Ref<Runtime::Collider> GetCollider();

 protected:
  virtual void RegisterEventHandlers();

 private:
  Runtime::Ref<Gate> gate;
  std::vector<Runtime::Ref<Gate>> gatePasife;  ///< The gates that fade once this one is passed.
  bool isCounter = false;                      ///< Whether shots raise `counterGate`.
  Runtime::Ref<CounterGate> counterGate;

  Runtime::Ref<Runtime::Collider> collider;
};

}  // namespace Kezmo::Ostrane
