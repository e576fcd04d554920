/*
 * Plays a sound from the place of its object. Play registers the source with the run's Mixer,
 * which asks VoiceAt for its loudness and position each frame. OnAfterFrame counts the time played
 * and stops a source that doesn't loop.
 */
#include "runtime/audio/sound_source.h"

#include <algorithm>

#include "runtime/audio/mixer.h"
#include "runtime/base/errors.h"
#include "runtime/base/run.h"
#include "runtime/world/time.h"

namespace Runtime {

void SoundSource::Describe(TypeBuilder<SoundSource>& type) {
  type.Field("sound", &SoundSource::sound);
  type.Field("looping", &SoundSource::looping);
  type.Field("volume", &SoundSource::volume);
  type.Field("pitch", &SoundSource::pitch);
  type.Field("nearDistance", &SoundSource::nearDistance);
  type.Field("farDistance", &SoundSource::farDistance);
}

void SoundSource::OnValidate() {
  if (pitch <= 0) throw FormatError("pitch must be above 0");
  // VoiceAt divides by a distance of at least `nearDistance`, and fades between two limits that
  // have to differ.
  if (nearDistance <= 0 || farDistance <= nearDistance) {
    throw FormatError("a sound source needs 0 < nearDistance < farDistance");
  }
}

void SoundSource::Play() {
  if (!sound || !IsRunning()) return;
  secondsPlayed = 0;
  voiceId = Run::Get<Mixer>().Add(*this);
}

void SoundSource::OnAfterFrame() {
  if (!IsPlaying() || looping) return;
  // Tested before this frame's time is added, so the sound stops in the frame after its time is
  // up.
  if (!sound || secondsPlayed >= sound->seconds) Stop();
  // At a pitch of 2, a sound of one second is over in half a second.
  secondsPlayed += Time::RealDelta() * pitch;
}

void SoundSource::OnPause(bool paused) {
  // No frame follows a pause, so the speaker has to be told now.
  if (paused && IsPlaying()) Run::Get<Mixer>().UpdateSpeaker();
}

Voice SoundSource::VoiceAt(Vector3 offset) const {
  // Closer than `nearDistance` a sound gets no louder.
  const float distance = std::max(glm::length(offset), nearDistance);
  // With limits of 2 and 10 and a distance of 6, the fade is 0.5 and the falloff 2/6, so the gain
  // is a sixth of the volume. At `farDistance` it is 0.
  const float fade = 1 - glm::smoothstep(nearDistance, farDistance, distance);
  return {.id = voiceId,
          .samples = sound->GetSamples(),
          .looping = looping,
          .position = offset,
          .gain = std::clamp(volume, 0.0f, 1.0f) * nearDistance / distance * fade,
          .pitch = pitch};
}

}  // namespace Runtime
