/*
 * Runs the plays of one object and blends them into its pose once per Animation phase. Play hands
 * a new Playback to Start, which puts it, or the one it resumes, last in the list as the leader.
 * Advance then fades towards the leader, moves every playback on in time, and mixes them all into
 * the Pose if something has changed. The weights of the playbacks and `heldWeight` share a total
 * of 1.
 */
#include "runtime/animation/clip_player.h"

#include <algorithm>

#include "runtime/animation/playback.h"
#include "runtime/base/errors.h"
#include "runtime/flow/phase_steps.h"
#include "runtime/world/time.h"

namespace Runtime {

PlaybackHandle ClipPlayer::Play(const Ref<Clip>& clip, float fadeSeconds) {
  if (!clip) throw ArgumentNullError("clip");
  return Start({.source = clip, .entries = {{clip}}}, fadeSeconds);
}

PlaybackHandle ClipPlayer::Play(const Ref<LinearMixer>& mixer, float fadeSeconds) {
  if (!mixer) throw ArgumentNullError("mixer");
  return Start({.source = mixer, .entries = mixer->clips, .parameter = mixer->parameter},
               fadeSeconds);
}

void ClipPlayer::StopAll() {
  // Handles share these playbacks and outlive the list, so they have to be told before it is
  // cleared.
  for (const auto& playback : playbacks) playback->isPlaying = false;
  playbacks.clear();
  // If only the rest pose was showing there is nothing to fade from, and the next play starts at
  // full weight.
  heldWeight = pose.Hold() ? 1 : 0;
}

void ClipPlayer::OnEnable() {
  step = PhaseSteps::Add(this, FramePhase::Animation, [this] { Advance(Time::Delta()); });
}

void ClipPlayer::Advance(float seconds) {
  if (playbacks.empty()) return;
  Fade(seconds);
  bool hasChanged = false;
  for (const auto& playback : playbacks) {
    playback->Skip(seconds * playback->speed);
    // `|=` doesn't short-circuit, so the flag of every playback is cleared, not just the first one
    // set.
    hasChanged |= std::exchange(playback->hasChanged, false);
  }
  // Clips that have ended or stand still write nothing, which leaves their values free for tweens.
  if (!hasChanged) return;

  if (heldWeight > 0) pose.MixHeld(heldWeight);
  for (const auto& playback : playbacks) playback->MixInto(pose, GetTransform());
  pose.Show();
}

PlaybackHandle ClipPlayer::Start(Playback fresh, float fadeSeconds) {
  const auto resumed = std::ranges::find_if(playbacks, [&](const auto& playback) {
    // A clip that has ended or is fully faded in, and doesn't loop, fails this test and starts
    // over.
    const bool isInMidFade = playback->weight < 1 && playback->laps < 1;
    return playback->source == fresh.source && (playback->IsLooping() || isInMidFade);
  });
  if (resumed != playbacks.end()) {
    // Moves it to the back and keeps the order of the others. It goes on with its own time,
    // weight, speed and parameter, and `fresh` is dropped.
    std::rotate(resumed, resumed + 1, playbacks.end());
  } else {
    if (playbacks.empty() && heldWeight == 0) fresh.weight = 1;
    playbacks.push_back(std::make_shared<Playback>(std::move(fresh)));
  }
  fadeLength = fadeSeconds;
  return PlaybackHandle(playbacks.back());
}

void ClipPlayer::Fade(float seconds) {
  Playback& leader = *playbacks.back();
  const float before = leader.weight;
  if (before == 1 && playbacks.size() == 1) return;

  // The weight times the fade length is the time already faded. At weight 0.5, with a fade of 0.2
  // and a step of 0.05, 0.15 has not arrived: `after` is 0.75, `kept` is 0.5, and another playback
  // at 0.5 falls to 0.25.
  const bool arrives = Time::HasReached(before * fadeLength + seconds, fadeLength);
  const float after = arrives ? 1 : before + seconds / fadeLength;
  // The others share what is left in their old proportions, so the weights always add up to 1.
  const float kept = arrives ? 0 : (1 - after) / (1 - before);
  heldWeight *= kept;
  for (const auto& playback : playbacks) {
    playback->weight = playback.get() == &leader ? after : playback->weight * kept;
    playback->isPlaying = playback.get() == &leader || playback->weight > 0;
  }
  // New weights change the pose even when no clip moves in time.
  leader.hasChanged = true;
  // `isPlaying` was set above, so the handles of the erased ones know that they have ended.
  std::erase_if(playbacks, [](const auto& playback) { return !playback->isPlaying; });
}

}  // namespace Runtime
