#pragma once

#include <concepts>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Kezmo::DesignPatterns::FSM {

class KezStateMachine;

class KezState {
 public:
  explicit KezState(KezStateMachine* stateMachine = nullptr) : StateMachine(stateMachine) {}
  virtual ~KezState() = default;

  virtual void Enter() = 0;
  virtual void Exit() = 0;
  virtual void Update() = 0;

  KezStateMachine* StateMachine;  ///< Null in a state that the machine made itself.
};

/// Holds one state of each class, and is in at most one of them. It stays where it was made, since
/// its states point to it.
class KezStateMachine {
 public:
  KezStateMachine() = default;
  KezStateMachine(const KezStateMachine&) = delete;
  KezStateMachine& operator=(const KezStateMachine&) = delete;

  /// The first state of a class stays; a later one is ignored.
  template <std::derived_from<KezState> T>
  void AddState() {
    if (!states.contains(typeid(T))) AddState(std::make_shared<T>());
  }
  void AddState(const std::shared_ptr<KezState>& instance);

  /// Exits the current state and enters the T, even when they are the same. Without a T, nothing
  /// happens.
  template <std::derived_from<KezState> T>
  void ChangeState() {
    ChangeState(typeid(T));
  }

  void Update();

  std::shared_ptr<KezState> CurrentState;

 private:
  void ChangeState(std::type_index type);
  void CallCurrent(void (KezState::*operation)());

  std::unordered_map<std::type_index, std::shared_ptr<KezState>> states;
};

}  // namespace Kezmo::DesignPatterns::FSM
