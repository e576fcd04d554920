/*
 * Reads and steers one Playback through a pointer that may be empty; the getters then give false
 * or 0, and the setters do nothing.
 */
#include "runtime/animation/clip_state.h"

#include "runtime/animation/playback.h"

namespace Runtime {

bool ClipState::IsPlaying() const { return playback && playback->isPlaying; }
bool ClipState::HasReachedEnd() const { return playback && playback->laps >= 1; }
float ClipState::Weight() const { return IsPlaying() ? playback->weight : 0; }
float ClipState::Speed() const { return playback ? playback->speed : 0; }

float ClipState::Time() const {
  // For a clip that doesn't loop this stops at its length, since Playback::Skip limits `laps` to
  // 1.
  return playback ? static_cast<float>(playback->laps * playback->Length()) : 0;
}

void ClipState::SetTime(float seconds) const {
  if (!playback) return;
  // Skip is relative, so starting from 0 makes `seconds` an absolute time.
  playback->laps = 0;
  playback->Skip(seconds);
}

void ClipState::SetSpeed(float speed) const {
  if (playback) playback->speed = speed;
}

void ClipState::SetParameter(float parameter) const {
  if (!playback) return;
  playback->parameter = parameter;
  playback->hasChanged = true;
}

}  // namespace Runtime
