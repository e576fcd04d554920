#pragma once

#include "game/kez_movement_direction.h"
#include "runtime/flow/script.h"
#include "runtime/world/layers.h"

namespace Runtime {
class ParticleEmitter;
}  // namespace Runtime

namespace Kezmo::Ostrane {

/// A shot. It flies straight until it hits something or its time is up, and announces the hit.
class BulletMovement : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<BulletMovement>& type);

  /// The choices for `MovementDirection`.
  static auto LoadMovementDirections() { return Data::Model::LoadFlightDirections(); }

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDrawDebug() override;

  /// Takes the damage that the player has bought.
  virtual void SetDamage();

  Runtime::Ref<Data::Model::KezMovementDirection> MovementDirection;
  Runtime::Ref<Runtime::ParticleEmitter> HitParticle;  ///< A template.
  float DestroyTime = 0;  ///< Seconds from its first frame. The shooter sets it.

 private:
  Runtime::Vector3 SweepOrigin() const { return GetTransform().Position() + castOffset; }

  float speed = 0;
  // The sphere that it sweeps after each move. A sweep that is shorter than the move leaves gaps.
  float radius = 0;
  float maxDistance = 0;
  Runtime::Vector3 castOffset;
  Runtime::LayerMask interactableMask;

  int hitDamage = 0;
};

}  // namespace Kezmo::Ostrane
