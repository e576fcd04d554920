#pragma once

#include <cstdint>

#include "runtime/audio/sound.h"
#include "runtime/world/component.h"

namespace Runtime {

/// Plays a sound from where its object is. It behaves the same whether or not the run has a
/// Speaker, stops when it is disabled, and is silent while the application is paused.
class SoundSource : public Component {
 public:
  static void Describe(TypeBuilder<SoundSource>& type);
  void OnValidate() override;

  /// From the start. Does nothing without a sound, or while it is not running.
  void Play();
  void Stop() { voiceId = 0; }
  bool IsPlaying() const { return voiceId != 0; }

  void OnAfterFrame() override;
  void OnDisable() override { Stop(); }
  void OnPause(bool paused) override;

  Ref<Sound> sound;
  bool looping = false;
  float volume = 1;         ///< From 0 to 1.
  float pitch = 1;          ///< 2 is twice as fast and an octave higher.
  float nearDistance = 1;   ///< It has its full volume up to here, and half at twice as far.
  float farDistance = 100;  ///< Nothing of it is heard from here on.

 private:
  friend class Mixer;

  /// How it sounds to a listener that has it at `offset`.
  Voice VoiceAt(Vector3 offset) const;

  std::uint64_t voiceId = 0;
  float secondsPlayed = 0;
};

}  // namespace Runtime
