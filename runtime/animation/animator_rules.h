#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/animation/clip.h"

namespace Runtime {

/// Which clip an Animator plays when: parameters, states, and the transitions between the states.
class AnimatorRules : public Asset {
 public:
  struct State {
    static void Describe(TypeBuilder<State>& type);

    Ref<Clip> clip;
    std::string speed;  ///< The float parameter that is its speed; none for a speed of 1.
  };

  struct Transition {
    static void Describe(TypeBuilder<Transition>& type);

    std::string from;  ///< None for any state.
    std::string to;
    /// A trigger, which it uses up, or a float within the two limits. None for the clip's end.
    std::string when;
    std::optional<float> above;
    std::optional<float> below;
    float fade = 0.15f;  ///< Seconds.
  };

  static void Describe(TypeBuilder<AnimatorRules>& type);
  void OnValidate() override;

  std::vector<std::string> floats;
  std::vector<std::string> triggers;
  OrderedDictionary<State> states;      ///< It starts in the first.
  std::vector<Transition> transitions;  ///< The first that applies is taken, one in a frame.
};

}  // namespace Runtime
