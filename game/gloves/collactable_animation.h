#pragma once

#include "game/runner/keyed_animation_player.h"

namespace Kezmo::Ostrane {

/// The clips of a glove on the track.
class CollactableAnimation : public KeyedAnimationPlayer {
 public:
  void OnFirstFrame() override { PlayIdleAnimation(); }

  virtual void PlayJumpAnimation() { PlayKeysContaining("Jump"); }
  virtual void PlayIdleAnimation() { PlayKeysContaining("Idle"); }
};

}  // namespace Kezmo::Ostrane
