/*
 * Keeps states by their class and passes Enter, Exit and Update on to the current one.
 */
#include "framework/core/patterns/kez_state_machine.h"

#include "runtime/base/errors.h"

namespace Kezmo::DesignPatterns::FSM {

void KezStateMachine::AddState(const std::shared_ptr<KezState>& instance) {
  const KezState* state = instance.get();
  if (!state) throw Runtime::ArgumentNullError("instance");
  // The key is the object's dynamic type, so a state handed over as a KezState pointer is still
  // found under its own class.
  states.try_emplace(typeid(*state), instance);
}

void KezStateMachine::ChangeState(std::type_index type) {
  if (!states.contains(type)) return;
  // Exit runs while CurrentState is still the old state; on the first change there is none, and
  // the call does nothing.
  CallCurrent(&KezState::Exit);
  CurrentState = states.at(type);
  CallCurrent(&KezState::Enter);
}

void KezStateMachine::Update() { CallCurrent(&KezState::Update); }

void KezStateMachine::CallCurrent(void (KezState::*operation)()) {
  // A copy, since a state that was assigned directly may replace itself.
  if (const auto state = CurrentState) (*state.*operation)();
}

}  // namespace Kezmo::DesignPatterns::FSM
