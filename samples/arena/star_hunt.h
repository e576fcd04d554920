#pragma once

#include "kit/character/khc_character_animation_controller.h"
#include "runtime/flow/script.h"
#include "runtime/graphics/particles/particle_emitter.h"
#include "runtime/ui/label.h"

namespace Samples {

/// Guides the player to its object, the star, and then moves that to a target point further off.
class StarHunt : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<StarHunt>& type);

  void OnFirstFrame() override;

 private:
  void ShowTheWay();
  void Collect();
  void MoveOn();

  Runtime::Ref<Kezmo::HyperCasual::Animation::KhcCharacterAnimationController> player;
  Runtime::Ref<Runtime::ParticleEmitter> confetti;
  Runtime::Ref<Runtime::Label> score;
  int collected = 0;
};

}  // namespace Samples
