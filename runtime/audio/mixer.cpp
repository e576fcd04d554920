/*
 * Tells the speaker once per Draw phase which voices sound, and from where. Sources join through
 * Add and are dropped here once they have stopped, lost their sound or been destroyed. The speaker
 * gets the whole list each time, not the changes.
 */
#include "runtime/audio/mixer.h"

#include "runtime/audio/sound_listener.h"
#include "runtime/audio/sound_source.h"
#include "runtime/graphics/cameras/camera.h"
#include "runtime/world/application.h"
#include "runtime/world/first_running.h"
#include "runtime/world/frame_loop.h"

namespace Runtime {
namespace {

Ref<Component> FindListener() {
  if (const Ref<SoundListener> listener = FirstRunning<SoundListener>()) return listener;
  return Camera::Main();
}

}  // namespace

Mixer::Mixer() {
  FrameLoop::AddStep(FramePhase::Draw, [this] { UpdateSpeaker(); });
}

std::uint64_t Mixer::Add(SoundSource& source) {
  // A source that plays again is listed once, but gets a new voice identifier.
  std::erase(sources, Ref(&source));
  sources.emplace_back(&source);
  return ++lastVoiceId;
}

void Mixer::UpdateSpeaker() {
  // Done before the speaker is looked for, so the list doesn't grow in a run without one.
  std::erase_if(sources, [](const Ref<SoundSource>& source) {
    return !source || !source->IsPlaying() || !source->sound;
  });
  Speaker* speaker = Run::Find<Speaker>();
  if (!speaker) return;

  std::vector<Voice> voices;
  if (const Ref<Component> listener = sources.empty() ? nullptr : FindListener()) {
    const Transform& ears = listener->GetTransform();
    for (const Ref<SoundSource>& source : sources) {
      const Vector3 offset = source->GetTransform().Position() - ears.Position();
      // The inverse rotation turns the world offset into the listener's own axes.
      voices.push_back(source->VoiceAt(glm::inverse(ears.Rotation()) * offset));
      // Paused voices stay in the list, silent, and keep their identifiers.
      if (Application::Current().IsPaused()) voices.back().gain = 0;
    }
  }
  // Also called with an empty list, which is how the speaker learns that nothing sounds any more.
  speaker->Play(voices);
}

}  // namespace Runtime
