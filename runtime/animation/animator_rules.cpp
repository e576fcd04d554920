/*
 * Declares the fields of an animator's rules and checks that the names in them refer to something.
 * Animator looks its states up without testing the result, so it relies on these checks. The first
 * name that fails ends validation with a FormatError that quotes it.
 */
#include "runtime/animation/animator_rules.h"

#include <algorithm>

#include <fmt/core.h>

#include "runtime/base/errors.h"
#include "runtime/reflect/type_builder.h"

namespace Runtime {
namespace {

void Require(bool isThere, std::string_view kind, std::string_view name) {
  if (!isThere) throw FormatError(fmt::format("there is no {} \"{}\"", kind, name));
}

bool Lists(const std::vector<std::string>& names, const std::string& name) {
  return std::ranges::count(names, name) > 0;
}

}  // namespace

void AnimatorRules::State::Describe(TypeBuilder<State>& type) {
  type.Field("clip", &State::clip);
  type.Field("speed", &State::speed);
}

void AnimatorRules::Transition::Describe(TypeBuilder<Transition>& type) {
  type.Field("from", &Transition::from);
  type.Field("to", &Transition::to);
  type.Field("when", &Transition::when);
  type.Field("above", &Transition::above);
  type.Field("below", &Transition::below);
  type.Field("fade", &Transition::fade);
}

void AnimatorRules::Describe(TypeBuilder<AnimatorRules>& type) {
  type.Field("floats", &AnimatorRules::floats);
  type.Field("triggers", &AnimatorRules::triggers);
  type.Field("states", &AnimatorRules::states);
  type.Field("transitions", &AnimatorRules::transitions);
}

void AnimatorRules::OnValidate() {
  for (const auto& [name, state] : states) {
    Require(static_cast<bool>(state.clip), "clip for the state", name);
    // A state may leave its speed empty, and then plays at 1.
    Require(state.speed.empty() || Lists(floats, state.speed), "float", state.speed);
  }
  for (const Transition& transition : transitions) {
    // An empty source stands for any state, but a target is required.
    Require(transition.from.empty() || states.Find(transition.from), "state", transition.from);
    Require(states.Find(transition.to), "state", transition.to);
    // A bound decides what the condition names. With above at 0.5, "when" has to be a listed
    // float; with no bounds it has to be a listed trigger, or be empty to wait for the clip's end.
    if (transition.above || transition.below) {
      Require(Lists(floats, transition.when), "float", transition.when);
    } else if (!transition.when.empty()) {
      Require(Lists(triggers, transition.when), "trigger", transition.when);
    }
  }
}

}  // namespace Runtime
