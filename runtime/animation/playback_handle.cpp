/*
 * Lets the caller of Play read and steer a Playback that it shares with the ClipPlayer. The shared
 * pointer keeps the data readable after the player has dropped it.
 */
#include "runtime/animation/playback_handle.h"

#include "runtime/animation/playback.h"

namespace Runtime {

bool PlaybackHandle::IsPlaying() const { return playback && playback->isPlaying; }
bool PlaybackHandle::HasReachedEnd() const { return playback && playback->laps >= 1; }
// StopAll leaves the old weight in the playback, so whether it still plays is asked first.
float PlaybackHandle::Weight() const { return IsPlaying() ? playback->weight : 0; }
float PlaybackHandle::Speed() const { return playback ? playback->speed : 0; }

float PlaybackHandle::Time() const {
  return playback ? static_cast<float>(playback->laps * playback->Length()) : 0;
}

void PlaybackHandle::SetTime(float seconds) const {
  if (!playback) return;
  // With `laps` at 0, Skip also marks a change for any `seconds`, so the jump shows even at a
  // speed of 0.
  playback->laps = 0;
  playback->Skip(seconds);
}

void PlaybackHandle::SetSpeed(float speed) const {
  if (playback) playback->speed = speed;
}

void PlaybackHandle::SetParameter(float parameter) const {
  if (!playback) return;
  playback->parameter = parameter;
  // The mix changes without time passing, which Skip would not notice.
  playback->hasChanged = true;
}

}  // namespace Runtime
