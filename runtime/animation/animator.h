#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/animation/animator_rules.h"
#include "runtime/animation/clip_player.h"

namespace Runtime {

/// A player that picks its own clips, by its rules and the parameters that it is given. A
/// parameter that the rules lack has no effect.
class Animator : public ClipPlayer {
 public:
  static void Describe(TypeBuilder<Animator>& type);

  /// The same for a name in every run.
  static int IdOf(std::string_view name);

  /// 0 until it is set.
  float GetFloat(int id) const;
  void SetFloat(int id, float value) { floats[id] = value; }

  /// A trigger stays raised until a transition uses it or it is cleared.
  void RaiseTrigger(int id) { raisedTriggers.insert(id); }
  void ClearTrigger(int id) { raisedTriggers.erase(id); }
  bool IsTriggerRaised(int id) const { return raisedTriggers.contains(id); }
  /// The names of the triggers, in the rules' order.
  std::vector<std::string> Triggers() const;

  /// Empty until it has first played.
  const std::string& StateName() const { return stateName; }

 protected:
  void Advance(float seconds) override;

 private:
  bool Applies(const AnimatorRules::Transition& transition) const;
  void Enter(const std::string& name, float fadeSeconds);

  Ref<AnimatorRules> rules;
  std::map<int, float> floats;
  std::set<int> raisedTriggers;
  std::string stateName;
  PlaybackHandle playing;
};

}  // namespace Runtime
