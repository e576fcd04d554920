#pragma once

#include <cstdint>
#include <vector>

#include "runtime/reflect/ref.h"

namespace Runtime {

class SoundSource;

/// The run's playing sources. It tells the Speaker, if there is one, how they sound at the end of
/// each frame.
class Mixer {
 public:
  Mixer();

  /// Follows a source until it stops. Returns a new voice identifier, never 0.
  std::uint64_t Add(SoundSource& source);
  void UpdateSpeaker();

 private:
  std::vector<Ref<SoundSource>> sources;
  std::uint64_t lastVoiceId = 0;
};

}  // namespace Runtime
