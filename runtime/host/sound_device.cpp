/*
 * Keeps one OpenAL source for each voice in the list that Play was last given. Play compares that
 * list with the channels it has: it drops those whose voice is gone, adjusts those that go on and
 * starts the new ones. Opening the device waits for the first list with a voice in it and is tried
 * once, whether or not it succeeds. Record pulls the mix out of a loopback device, and returns
 * silence if none is open.
 */
#include "runtime/host/sound_device.h"

#include <algorithm>
#include <map>

#include <fcntl.h>
#include <unistd.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace Runtime {
namespace {

/// Discards what is written to standard error while it lives.
class Hush {
 public:
  // Redirects the descriptor itself, which also quiets C libraries, and does so for the whole
  // process, other threads included.
  Hush() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // The member initializer has duplicated standard error before this runs. Without that
    // duplicate there would be no way back, so nothing is redirected.
    if (original >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~Hush() {
    dup2(original, STDERR_FILENO);
    close(original);
  }
  Hush(const Hush&) = delete;
  Hush& operator=(const Hush&) = delete;

 private:
  int original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

/// One voice in the current context. It sounds for as long as it lives.
class Channel {
 public:
  explicit Channel(const Voice& voice) {
    alGenBuffers(1, &buffer);
    // Mono, since OpenAL does not place multichannel buffers in space. It copies the samples, so
    // they need not outlive this call.
    alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, voice.samples->data(),
                 static_cast<ALsizei>(voice.samples->size() * sizeof(float)), kSampleRate);
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    Follow(voice);
    alSourcePlay(source);
  }
  ~Channel() {
    // The source goes first: OpenAL refuses to delete a buffer that a source still uses.
    alDeleteSources(1, &source);
    alDeleteBuffers(1, &buffer);
  }
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;

  void Follow(const Voice& voice) const {
    // OpenAL's listener looks along -z.
    alSource3f(source, AL_POSITION, voice.position.x, voice.position.y, -voice.position.z);
    alSourcef(source, AL_GAIN, voice.gain);
    alSourcef(source, AL_PITCH, voice.pitch);
    alSourcei(source, AL_LOOPING, voice.looping);
  }

 private:
  ALuint buffer = 0;
  ALuint source = 0;
};

// Attributes and their values in pairs, ended by 0. Two floats to the frame is the layout of the
// Vector2s that Record fills.
constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_STEREO_SOFT,  //
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,  //
                                      ALC_FREQUENCY,
                                      kSampleRate,
                                      0};

}  // namespace

class SoundDevice::Output {
 public:
  /// Null when there is no such device.
  static std::unique_ptr<Output> Open(Kind kind) {
    // The system's sound libraries print a screenful about every device that they fail to find.
    const Hush hush;
    const bool loops = kind == Kind::Loopback;
    auto output = std::make_unique<Output>();
    output->device.reset(loops ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (!output->device) return nullptr;
    output->context.reset(
        alcCreateContext(output->device.get(), loops ? kLoopbackFormat : nullptr));
    if (!output->context || !alcMakeContextCurrent(output->context.get())) return nullptr;
    // Turns off OpenAL's fading by distance, so a voice's position gives its direction and its
    // gain alone the loudness.
    alDistanceModel(AL_NONE);
    return output;
  }

  ~Output() {
    // Channels delete their sources through the current context, so they go before it is let go.
    // The members then follow in reverse order, the context before its device.
    channels.clear();
    if (context) alcMakeContextCurrent(nullptr);
  }

  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
  std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
  std::map<std::uint64_t, Channel> channels;  ///< By their voices.
};

SoundDevice::SoundDevice(Kind kind) : kind(kind) {}

SoundDevice::~SoundDevice() = default;

void SoundDevice::Play(const std::vector<Voice>& voices) {
  if (!voices.empty() && !hasTriedToOpen) {
    hasTriedToOpen = true;
    output = Output::Open(kind);
  }
  if (!output) return;

  std::erase_if(output->channels, [&](const auto& channel) {
    return std::ranges::find(voices, channel.first, &Voice::id) == voices.end();
  });
  for (const Voice& voice : voices) {
    // Builds the channel in place, as it cannot be copied or moved, and only for an id that has
    // none. A voice that goes on is adjusted without starting over.
    const auto [place, isNew] = output->channels.try_emplace(voice.id, voice);
    if (!isNew) place->second.Follow(voice);
  }
}

std::vector<Vector2> SoundDevice::Record(float seconds) {
  std::vector<Vector2> mix(static_cast<std::size_t>(seconds * kSampleRate));
  // The size counts stereo frames, not floats: half a second is kSampleRate / 2 of them.
  if (output && kind == Kind::Loopback) {
    alcRenderSamplesSOFT(output->device.get(), mix.data(), static_cast<ALCsizei>(mix.size()));
  }
  return mix;
}

}  // namespace Runtime
