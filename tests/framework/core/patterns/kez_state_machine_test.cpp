/*
 * Drives the state machine with a state that writes its calls into a string, so that their order
 * can be compared as text. States are registered first and then chosen by their class.
 */
#include "framework/core/patterns/kez_state_machine.h"

#include <string>

#include <gtest/gtest.h>

namespace Kezmo::DesignPatterns::FSM {
namespace {

/// Writes down what it is asked to do.
struct Guarding : KezState {
  Guarding() = default;
  Guarding(KezStateMachine& machine, std::string& diary) : KezState(&machine), diary(&diary) {}

  void Enter() override { *diary += "enter "; }
  void Exit() override { *diary += "exit "; }
  void Update() override { *diary += "update "; }

  std::string* diary = nullptr;
};

struct Resting : KezState {
  void Enter() override {}
  void Exit() override {}
  void Update() override {}
};

TEST(KezStateMachineTest, ExitsBeforeEnteringAndKeepsTheFirstStateOfAClass) {
  KezStateMachine machine;
  std::string diary, ignored;
  machine.AddState(std::make_shared<Guarding>(machine, diary));
  // Neither this state nor the next may replace the first: this one would write to the other
  // string, and the default-made one would write through a null diary.
  machine.AddState(std::make_shared<Guarding>(machine, ignored));
  machine.AddState<Guarding>();

  machine.Update();
  machine.ChangeState<Guarding>();
  machine.ChangeState<Guarding>();
  // Resting is not registered yet, so Guarding stays current without an exit and gets the update
  // that follows.
  machine.ChangeState<Resting>();
  machine.Update();
  EXPECT_EQ(diary, "enter exit enter update ");

  machine.AddState<Resting>();
  machine.ChangeState<Resting>();
  machine.Update();
  EXPECT_EQ(diary, "enter exit enter update exit ");
  EXPECT_EQ(machine.CurrentState->StateMachine, nullptr);
}

}  // namespace
}  // namespace Kezmo::DesignPatterns::FSM
