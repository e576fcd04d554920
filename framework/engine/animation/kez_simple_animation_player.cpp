/*
 * Plays clips and mixers on a ClipPlayer and keeps the handle of the latest play. Every play goes
 * through one of two calls that pass the shared fade duration; the variants by name and with a
 * speed build on these.
 */
#include "framework/engine/animation/kez_simple_animation_player.h"

namespace Kezmo::Animation {

using namespace Runtime;

void KezSimpleAnimationPlayer::Describe(TypeBuilder<KezSimpleAnimationPlayer>& type) {
  type.Field("AnimationComponent", &KezSimpleAnimationPlayer::animationComponent);
  type.Field("FadeDuration", &KezSimpleAnimationPlayer::FadeDuration);
  type.Field("Clips", &KezSimpleAnimationPlayer::Clips);
  type.Field("IsPlayOnAwake", &KezSimpleAnimationPlayer::IsPlayOnAwake);
  type.Field("IsPlayOnStart", &KezSimpleAnimationPlayer::IsPlayOnStart);
}

void KezSimpleAnimationPlayer::OnCreate() {
  if (IsPlayOnAwake) PlayStartUpClip();
}

void KezSimpleAnimationPlayer::OnFirstFrame() {
  // With both flags set, OnCreate has already played the clip, and a second play would restart it.
  if (IsPlayOnStart && !IsPlayOnAwake) PlayStartUpClip();
}

void KezSimpleAnimationPlayer::PlayAnimation(const Ref<Clip>& clip) {
  currentState = animationComponent->Play(clip, FadeDuration);
}

void KezSimpleAnimationPlayer::PlayAnimation(std::string_view clipName) {
  const Ref<Clip> clip = FindClip(clipName);
  if (!clip) return;
  // Comes after the search, so an unknown name leaves the current playback and its handle
  // untouched.
  animationComponent->StopAll();
  PlayAnimation(clip);
}

void KezSimpleAnimationPlayer::PlayMixer(const Ref<LinearMixer>& transition) {
  currentState = animationComponent->Play(transition, FadeDuration);
}

void KezSimpleAnimationPlayer::PlayMixer(const Ref<LinearMixer>& transition, float speed) {
  PlayMixer(transition);
  // Has to follow the play, which is what puts the new handle into currentState.
  currentState.SetSpeed(speed);
}

Ref<Clip> KezSimpleAnimationPlayer::FindClip(std::string_view name) const {
  for (const Ref<Clip>& clip : Clips) {
    // Empty entries in the list are passed over.
    if (clip && clip->Name() == name) return clip;
  }
  return nullptr;
}

void KezSimpleAnimationPlayer::PlayStartUpClip() {
  // Going by name means that everything else is stopped first; the search finds this same clip, as
  // it is the first in the list.
  if (!Clips.empty()) PlayAnimation(Clips.front()->Name());
}

}  // namespace Kezmo::Animation
