/*
 * Enters the sound, source and listener types in a registry under "runtime".
 */
#include "runtime/audio/types.h"

#include "runtime/audio/sound_listener.h"
#include "runtime/audio/sound_source.h"

namespace Runtime {

void RegisterAudioTypes(TypeRegistry& types) {
  types.Add<Sound, SoundSource, SoundListener>("runtime");
}

}  // namespace Runtime
