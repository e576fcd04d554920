/*
 * Plays clips as a state machine. Each Advance takes at most one transition, sets the speed of the
 * current state's clip, and then lets ClipPlayer move the playback on. Parameters are kept by the
 * hash of their name, which is how the names in the rules meet the ids that callers use.
 */
#include "runtime/animation/animator.h"

#include <algorithm>

#include "runtime/base/stable_hash.h"
#include "runtime/reflect/type_builder.h"

namespace Runtime {

void Animator::Describe(TypeBuilder<Animator>& type) { type.Field("rules", &Animator::rules); }

int Animator::IdOf(std::string_view name) { return static_cast<int>(StableHash(name)); }

float Animator::GetFloat(int id) const {
  const auto value = floats.find(id);
  return value == floats.end() ? 0 : value->second;
}

std::vector<std::string> Animator::Triggers() const {
  return rules ? rules->triggers : std::vector<std::string>();
}

void Animator::Advance(float seconds) {
  if (rules && !rules->states.empty()) {
    if (stateName.empty()) Enter(rules->states.begin()->first, 0);

    const auto& transitions = rules->transitions;
    // The first that applies wins, so the order in the rules is their priority.
    const auto taken = std::ranges::find_if(transitions, [&](auto& each) { return Applies(each); });
    if (taken != transitions.end()) {
      ClearTrigger(IdOf(taken->when));
      Enter(taken->to, taken->fade);
    }

    // Read after the transition, so it belongs to the state just entered. A speed float that was
    // never set gives 0, and the clip stands still.
    const std::string& speed = rules->states.Find(stateName)->speed;
    playing.SetSpeed(speed.empty() ? 1 : GetFloat(IdOf(speed)));
  }
  ClipPlayer::Advance(seconds);
}

bool Animator::Applies(const AnimatorRules::Transition& transition) const {
  if (!transition.from.empty() && transition.from != stateName) return false;
  const bool comparesFloat = transition.above || transition.below;
  // A trigger is used up even in the state that it leads to, or it would go off long afterwards.
  if (!comparesFloat && !transition.when.empty()) return IsTriggerRaised(IdOf(transition.when));
  // Without this, a transition from any state would restart its own target on every call while its
  // condition holds.
  if (transition.from.empty() && transition.to == stateName) return false;
  if (!comparesFloat) return playing.HasReachedEnd();

  const float value = GetFloat(IdOf(transition.when));
  // Both bounds are exclusive: above 1 and below 3 accepts 2, but neither 1 nor 3.
  return (!transition.above || value > *transition.above) &&
         (!transition.below || value < *transition.below);
}

void Animator::Enter(const std::string& name, float fadeSeconds) {
  stateName = name;
  playing = Play(rules->states.Find(name)->clip, fadeSeconds);
}

}  // namespace Runtime
