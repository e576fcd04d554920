#pragma once

#include <string>

#include "game/scene_singleton.h"

namespace Runtime {
class ParticleEmitter;
}  // namespace Runtime

namespace Kezmo::Ostrane {

/// The runner's reactions to gates and obstacles. It sits with the runner's collider, which is off
/// while a reaction lasts, so that the runner touches nothing else.
class CharacterHandler : public KezSceneSingletonBase<CharacterHandler> {
 public:
  static void Describe(Runtime::TypeBuilder<CharacterHandler>& type);

  void OnTriggerContact(Runtime::Collider& other) override;

  virtual void PlayUpgradeParticle();

  Runtime::Ref<Runtime::Collider> GetCollider();

  Runtime::Ref<Runtime::ParticleEmitter> UpgradeParticle;  ///< A template.
  float GateTriggerTime = 0;      ///< Seconds that the reaction to a gate lasts.
  float ObstacleTriggerTime = 0;  ///< The same for an obstacle.

 private:
  void React(std::string animation, float popSeconds, float seconds);

  Runtime::Ref<Runtime::Collider> collider;
};

}  // namespace Kezmo::Ostrane
