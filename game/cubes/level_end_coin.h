#pragma once

#include "runtime/flow/script.h"

namespace Runtime {
class ParticleEmitter;
}  // namespace Runtime

namespace Kezmo::Ostrane {

/// The coin that a shattered end cube leaves for the runner to pick up.
class LevelEndCoin : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<LevelEndCoin>& type);

  void OnTriggerContact(Runtime::Collider& other) override;

  int CoinCount = 0;                                       ///< What it is worth.
  Runtime::Ref<Runtime::ParticleEmitter> CollectParticle;  ///< A template.
  Runtime::Vector3 Offset;  ///< The effect plays `y` above the coin and `z` before it.
};

}  // namespace Kezmo::Ostrane
