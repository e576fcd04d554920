/*
 * Runs the common gate behaviour first, then has the StackHandler merge or discard what is
 * carried.
 */
#include "game/gates/stack_gates.h"

#include "game/events.h"
#include "game/gloves/stack_handler.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

void MergeGate::OnTrigger() {
  Gate::OnTrigger();
  StackHandler::Instance()->MergeItems();
}

void SubtractGate::OnTrigger() {
  Gate::OnTrigger();
  StackHandler::Instance()->DeleteObject(/*removeList=*/true);
}

void FinalPoint::OnTrigger() {
  Gate::OnTrigger();
  // The levels are added within this call, so whoever hears of the final state already finds the
  // merged Level.
  StackHandler::Instance()->MergeItems();
  KezMessageBus::Publish(LevelEvents::LevelStatesChange{.GameStates = GameStates::Final});
}

}  // namespace Kezmo::Ostrane
