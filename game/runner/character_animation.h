#pragma once

#include "game/events.h"
#include "game/runner/keyed_animation_player.h"

namespace Kezmo::Ostrane {

/// Plays the animations that others ask of the runner.
class CharacterAnimation : public KeyedAnimationPlayer {
 public:
  void OnFirstFrame() override { RegisterEventHandlers(); }

  /// Blends to the clips keyed with that type. A clip of exactly that name in `Clips` wins.
  virtual void AnimationChange(const CharacterAnimationEvents::OnAnimationChange& ev);

 protected:
  virtual void RegisterEventHandlers();
};

}  // namespace Kezmo::Ostrane
