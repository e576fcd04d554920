#pragma once

#include "game/scene_singleton.h"

namespace Runtime {
class Body;
class ParticleEmitter;
}  // namespace Runtime

namespace Kezmo::Ostrane {

class PlayerSwerve;

/// Moves the runner: forward at `Speed`, sideways by the drag, backwards when it is knocked. It
/// sits on the runner's root, with the body.
class CharacterMovement : public KezSceneSingletonBase<CharacterMovement> {
 public:
  static void Describe(Runtime::TypeBuilder<CharacterMovement>& type);

  void OnEnable() override;
  void OnPhysicsStep() override;
  void OnAfterFrame() override;

  /// Stops the runner for a moment, with a haptic, and then knocks it back. A new knock-back
  /// replaces the one under way.
  virtual void Collision();
  /// Without the animation, the knock-back comes at once and asks for a camera shake instead.
  virtual void Collision(bool isAnimation);

  void Move(Runtime::Vector3 drag);
  void ClampLocalPosition();
  void PlayerSwerve_OnSwerve(Runtime::Vector2 /*movement*/) { ClampLocalPosition(); }

  Runtime::Ref<Runtime::Body> RigidBody();

  float Speed = 0;            ///< Units per second.
  float StrafeSpeed = 0;      ///< Units per second for each point dragged within one physics step.
  float StrafeLerpSpeed = 0;  ///< No effect: steering is not smoothed.
  float initialSpeed = 0;     ///< The speed that a knock-back ends with.

 protected:
  virtual void RegisterEventHandlers();

 private:
  void ReadInput();
  void KnockBack();

  float _clampLocalX = 2;  ///< Half the lane's width.
  Runtime::Ref<Runtime::Transform> _localMover;
  Runtime::Ref<PlayerSwerve> _playerSwerve;  ///< No effect.
  Runtime::Ref<Runtime::ParticleEmitter> collisionParticle;
  float collisionSpeed = 0;  ///< The speed that a knock-back begins with.
  float collisionTime = 0;   ///< Seconds until it has died down.

  Runtime::Ref<Runtime::Body> rb;
  float moveFactorX = 0;
  float lastFrameInputPositionX = 0;
  bool wasHeld = false;
  Runtime::CompositeDisposable knockBack;
};

}  // namespace Kezmo::Ostrane
