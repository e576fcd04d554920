/*
 * Backs the run's device interfaces with SDL and the sound device. The URL opener and the speaker
 * are provided unconditionally, but the vibrator only once a haptic motor has been opened and
 * readied for rumble.
 */
#include "runtime/host/devices.h"

#include <memory>

#include <SDL.h>

#include "runtime/base/log.h"
#include "runtime/host/sound_device.h"
#include "runtime/input/haptics.h"
#include "runtime/sdk/url_opener.h"

namespace Runtime {
namespace {

class SystemUrlOpener : public UrlOpener {
 public:
  void Open(const std::string& url) override {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Can't open {}: {}", url, SDL_GetError());
  }
};

struct Pulse {
  float strength;
  Uint32 milliseconds;
};

// Strengths run from 0 to 1, as SDL's rumble takes them. None gives an empty pulse of no strength
// and no length.
Pulse PulseOf(HapticKind kind) {
  switch (kind) {
    case HapticKind::Selection:
      return {0.3f, 15};
    case HapticKind::Success:
      return {0.7f, 120};
    case HapticKind::Warning:
      return {0.8f, 160};
    case HapticKind::Failure:
      return {1, 240};
    case HapticKind::LightImpact:
      return {0.35f, 25};
    case HapticKind::MediumImpact:
      return {0.65f, 40};
    case HapticKind::HeavyImpact:
      return {1, 70};
    case HapticKind::RigidImpact:
      return {1, 25};
    case HapticKind::SoftImpact:
      return {0.25f, 70};
    case HapticKind::None:
      break;
  }
  return {};
}

class RumbleVibrator : public Vibrator {
 public:
  explicit RumbleVibrator(std::shared_ptr<SDL_Haptic> motor) : motor(std::move(motor)) {}

  void Play(HapticKind kind) override {
    const Pulse pulse = PulseOf(kind);
    SDL_HapticRumblePlay(motor.get(), pulse.strength, pulse.milliseconds);
  }

 private:
  // Closes the motor when its last owner lets go.
  std::shared_ptr<SDL_Haptic> motor;
};

}  // namespace

void ProvideDevices() {
  Run::Provide<UrlOpener>(std::make_shared<SystemUrlOpener>());
  Run::Provide<Speaker>(std::make_shared<SoundDevice>());

  // SDL returns 0 for success here. Leaving early is no error: the run just gets no Vibrator from
  // this function.
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() <= 0) return;
  const std::shared_ptr<SDL_Haptic> motor(SDL_HapticOpen(0), SDL_HapticClose);
  // Rumble must be initialized before RumbleVibrator can play any pulse.
  if (motor && SDL_HapticRumbleInit(motor.get()) == 0) {
    Run::Provide<Vibrator>(std::make_shared<RumbleVibrator>(motor));
  }
}

}  // namespace Runtime
