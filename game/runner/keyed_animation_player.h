#pragma once

#include <string_view>

#include "framework/engine/animation/kez_simple_animation_player.h"
#include "runtime/reflect/ordered_dictionary.h"

namespace Kezmo::Ostrane {

/// Clips by key, in the order in which they were entered.
using StringAnimationDictionary = Runtime::OrderedDictionary<Runtime::Ref<Runtime::Clip>>;

/// An animation player that also keeps clips by key, as the runner, pick-ups and enemies do.
class KeyedAnimationPlayer : public Animation::KezSimpleAnimationPlayer {
 public:
  static void Describe(Runtime::TypeBuilder<KeyedAnimationPlayer>& type);

  StringAnimationDictionary ClipFull;

 protected:
  KeyedAnimationPlayer() = default;

  /// Plays every clip whose key contains `word`, in order, so the last one is what shows.
  void PlayKeysContaining(std::string_view word);
  /// False when there is no such key.
  Runtime::Ref<Runtime::Clip> ClipOf(std::string_view key) const;
};

}  // namespace Kezmo::Ostrane
