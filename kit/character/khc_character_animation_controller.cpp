/*
 * Turns what a character does into parameter changes on its animator. Move, StopMovement and the
 * Play methods take an id from the parameter settings and pass it to the animator, which is looked
 * up on first use and then kept. Initialize fills in those ids, so it has to run first, and the
 * settings must be assigned before that, as nothing here searches for them.
 */
#include "kit/character/khc_character_animation_controller.h"

#include "kit/character/character_parts.h"

namespace Kezmo::HyperCasual::Animation {

using namespace Runtime;

void KhcCharacterAnimationController::Describe(TypeBuilder<KhcCharacterAnimationController>& type) {
  type.Field("parameterSettings", &KhcCharacterAnimationController::parameterSettings);
  type.Field("anim", &KhcCharacterAnimationController::anim);
}

Ref<Animator> KhcCharacterAnimationController::Animator() { return FindPartOnce(*this, anim); }

void KhcCharacterAnimationController::Initialize() { ParameterSettings()->Initialize(); }

void KhcCharacterAnimationController::Move(float value) {
  Animator()->SetFloat(ParameterSettings()->MoveSpeedParameterHashId, value);
}

// Raises the death flag as well as the trigger; KhcCharacterMovementController checks that flag
// and moves no further.
void KhcCharacterAnimationController::PlayDeathBackwardAnimation() {
  SetIsDeath(true);
  StopAndFire(ParameterSettings()->DeathBackwardParameterHashId);
}

void KhcCharacterAnimationController::PlayDeathForwardAnimation() {
  SetIsDeath(true);
  StopAndFire(ParameterSettings()->DeathForwardParameterHashId);
}

void KhcCharacterAnimationController::PlayFightIdleAnimation() {
  StopAndFire(ParameterSettings()->FightIdleParameterHashId);
}

void KhcCharacterAnimationController::PlayIdleAnimation() {
  StopAndFire(ParameterSettings()->IdleParameterHashId);
}

void KhcCharacterAnimationController::PlayJumpAnimation() {
  StopAndFire(ParameterSettings()->JumpParameterHashId);
}

void KhcCharacterAnimationController::PlayJoyfulJumpAnimation() {
  StopAndFire(ParameterSettings()->JoyfulJumpParameterHashId);
}

void KhcCharacterAnimationController::StopMovement() {
  Animator()->SetFloat(ParameterSettings()->MoveSpeedParameterHashId, 0);
}

// The speed goes to 0 before the trigger is raised, so that the value from the last Move doesn't
// linger under the new animation. A later Move sets it again.
void KhcCharacterAnimationController::StopAndFire(int trigger) {
  StopMovement();
  Animator()->RaiseTrigger(trigger);
}

}  // namespace Kezmo::HyperCasual::Animation
