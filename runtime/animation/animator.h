#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/animation/animator_controller.h"
#include "runtime/animation/clip_player.h"

namespace Runtime {

/// A player that picks its own clips, by its controller and the parameters that it is given. A
/// parameter that the controller lacks has no effect.
class Animator : public ClipPlayer {
 public:
  static void Describe(TypeBuilder<Animator>& type);

  /// The same for a name in every run.
  static int IdOf(std::string_view name);

  /// 0 until it is set.
  float GetFloat(int id) const;
  void SetFloat(int id, float value) { floats[id] = value; }

  /// A trigger stays set until a transition uses it or it is reset.
  void SetTrigger(int id) { setTriggers.insert(id); }
  void ResetTrigger(int id) { setTriggers.erase(id); }
  bool IsTriggerSet(int id) const { return setTriggers.contains(id); }
  /// The names of the controller's triggers, in its order.
  std::vector<std::string> Triggers() const;

  /// Empty until it has first played.
  const std::string& StateName() const { return stateName; }

 protected:
  void Advance(float seconds) override;

 private:
  bool Applies(const AnimatorController::Transition& transition) const;
  void Enter(const std::string& name, float fadeSeconds);

  Ref<AnimatorController> controller;
  std::map<int, float> floats;
  std::set<int> setTriggers;
  std::string stateName;
  ClipState playing;
};

}  // namespace Runtime
