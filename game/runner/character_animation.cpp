/*
 * Turns each OnAnimationChange event into two plays, first by key and then by clip name. The order
 * matters, as the later one takes over.
 */
#include "game/runner/character_animation.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

void CharacterAnimation::AnimationChange(const CharacterAnimationEvents::OnAnimationChange& ev) {
  PlayKeysContaining(ev.Type);
  PlayAnimation(ev.Type);
}

void CharacterAnimation::RegisterEventHandlers() {
  KezMessageBus::OnEvent<CharacterAnimationEvents::OnAnimationChange>().Subscribe(
      this, [this](const auto& request) { AnimationChange(request); });
}

}  // namespace Kezmo::Ostrane
