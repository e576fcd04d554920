/*
 * Finds clips in ClipFull either by a word within the key, playing each match in turn, or by the
 * whole key.
 */
#include "game/runner/keyed_animation_player.h"

#include "runtime/animation/clip.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

void KeyedAnimationPlayer::Describe(TypeBuilder<KeyedAnimationPlayer>& type) {
  type.Base<KezSimpleAnimationPlayer>();
  type.Field("ClipFull", &KeyedAnimationPlayer::ClipFull);
}

void KeyedAnimationPlayer::PlayKeysContaining(std::string_view word) {
  for (const auto& [key, clip] : ClipFull) {
    // With the keys "Run" and "RunFast", the word "Run" plays both, while "RunFast" plays only the
    // second. An empty word matches every key.
    if (key.find(word) != key.npos) PlayAnimation(clip);
  }
}

Ref<Clip> KeyedAnimationPlayer::ClipOf(std::string_view key) const {
  const Ref<Clip>* clip = ClipFull.Find(key);
  return clip ? *clip : nullptr;
}

}  // namespace Kezmo::Ostrane
