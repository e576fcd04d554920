#pragma once

#include "framework/fire/extinguish/kez_raycast_fire_extinguish.h"
#include "runtime/audio/sound_source.h"
#include "runtime/flow/script.h"
#include "runtime/graphics/particles/particle_emitter.h"

namespace Samples {

/// While the pointer is held, turns a nozzle towards what is under it and sprays.
class JetAimer : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<JetAimer>& type);

  void OnFirstFrame() override { SetSpraying(false); }
  void OnFrame() override;

 private:
  void SetSpraying(bool on);

  Runtime::Ref<Runtime::Transform> nozzle;
  Runtime::Ref<Kezmo::Systems::FireSystem::Extinguish::KezRaycastFireExtinguish> extinguisher;
  Runtime::Ref<Runtime::ParticleEmitter> foam;
  Runtime::Ref<Runtime::SoundSource> hiss;
};

}  // namespace Samples
