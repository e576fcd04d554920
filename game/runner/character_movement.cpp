/*
 * Steers the runner in the physics step: the pointer's sideways travel since the last step moves
 * the body, and Speed becomes its forward velocity. A knock-back works through Speed alone, so the
 * next step picks it up. Its timers and easing are gathered in knockBack, which each new collision
 * clears before it starts over.
 */
#include "game/runner/character_movement.h"

#include <algorithm>

#include "game/events.h"
#include "game/runner/player_swerve.h"
#include "runtime/graphics/particles/particle_emitter.h"
#include "runtime/input/input.h"
#include "runtime/physics/body.h"
#include "runtime/world/time.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

void CharacterMovement::Describe(TypeBuilder<CharacterMovement>& type) {
  type.Base<KezSceneSingletonBase>();
  type.Field("Speed", &CharacterMovement::Speed);
  type.Field("StrafeSpeed", &CharacterMovement::StrafeSpeed);
  type.Field("StrafeLerpSpeed", &CharacterMovement::StrafeLerpSpeed);
  type.Field("_clampLocalX", &CharacterMovement::_clampLocalX);
  type.Field("_localMover", &CharacterMovement::_localMover);
  type.Field("_playerSwerve", &CharacterMovement::_playerSwerve);
  type.Field("collisionParticle", &CharacterMovement::collisionParticle);
  type.Field("collisionSpeed", &CharacterMovement::collisionSpeed);
  type.Field("collisionTime", &CharacterMovement::collisionTime);
}

void CharacterMovement::OnEnable() {
  // Whatever Speed is at this moment is what a knock-back later restores. Writes to Speed after
  // this, such as those by Level, do not change it.
  initialSpeed = Speed;
  RegisterEventHandlers();
}

void CharacterMovement::OnPhysicsStep() {
  ReadInput();
  Move(kRight * moveFactorX);
  RigidBody()->SetVelocity(kForward * Speed);
  ClampLocalPosition();
}

void CharacterMovement::OnAfterFrame() { ClampLocalPosition(); }

void CharacterMovement::Collision() {
  // A timer or easing left from an earlier hit would otherwise go on writing Speed during this
  // one.
  knockBack.Clear();
  Speed = 0;
  knockBack.Add(After(0.1f, [this] { KnockBack(); }));
  RequestSoftImpact();
}

void CharacterMovement::Collision(bool isAnimation) {
  if (isAnimation) return Collision();
  knockBack.Clear();
  KnockBack();
  KezMessageBus::Publish(CameraEvents::CameraShake{});
}

void CharacterMovement::Move(Vector3 drag) {
  Body& body = *RigidBody();
  // For a physics step of 0.02 seconds and a StrafeSpeed of 2, a drag of 10 points moves the body
  // 0.4 units.
  body.MoveTo(body.Position() + drag * (StrafeSpeed * Time::kPhysicsStep));
}

void CharacterMovement::ClampLocalPosition() {
  Vector3 position = _localMover->LocalPosition();
  if (std::abs(position.x) <= _clampLocalX) return;
  // The sign is kept, so with a limit of 2 an x of -2.7 becomes -2.
  position.x = std::copysign(_clampLocalX, position.x);
  _localMover->SetLocalPosition(position);
}

Ref<Body> CharacterMovement::RigidBody() { return FindOnce(rb); }

void CharacterMovement::RegisterEventHandlers() {
  KezMessageBus::OnEvent<TouchEvents::FingerTouchStates::OnSwerve>().Subscribe(
      this, [this] { ClampLocalPosition(); });
}

void CharacterMovement::ReadInput() {
  // A frame may have no physics step, so its press and release signals could be missed here.
  const bool isHeld = Input::IsPointerHeld();
  const float pointerX = Input::PointerPosition().x;
  // The pointer must be held in this step and the last one. Otherwise a new touch far from the
  // previous one would count as a drag and make the runner jump sideways.
  moveFactorX = isHeld && wasHeld ? pointerX - lastFrameInputPositionX : 0;
  lastFrameInputPositionX = pointerX;
  wasHeld = isHeld;
}

void CharacterMovement::KnockBack() {
  collisionParticle->Play();
  Speed = collisionSpeed;
  // A collisionSpeed of -6 dies down to 0, quickly at first. The easing alone would leave the
  // runner standing, so the timer below brings initialSpeed back.
  knockBack.Add(
      Animate(this).Value(&CharacterMovement::Speed, 0, collisionTime).WithEase(Ease::OutCirc));
  knockBack.Add(After(collisionTime, [this] { Speed = initialSpeed; }));
}

}  // namespace Kezmo::Ostrane
