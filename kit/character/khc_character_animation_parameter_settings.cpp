/*
 * Makes the parameter names of a character's animator configurable and turns them into the integer
 * ids that the animation controller uses. Only the names are registered in Describe; the ids are
 * derived from them at run time.
 */
#include "kit/character/khc_character_animation_parameter_settings.h"

#include "runtime/animation/animator.h"
#include "runtime/reflect/type_builder.h"

namespace Kezmo::HyperCasual::Character::Animation {

using namespace Runtime;

void KhcCharacterAnimationParameterSettings::Describe(
    TypeBuilder<KhcCharacterAnimationParameterSettings>& type) {
  using Settings = KhcCharacterAnimationParameterSettings;
  type.Field("idleParameterName", &Settings::idleParameterName);
  type.Field("deathBackwardParameterName", &Settings::deathBackwardParameterName);
  type.Field("deathForwardParameterName", &Settings::deathForwardParameterName);
  type.Field("fightIdleParameterName", &Settings::fightIdleParameterName);
  type.Field("jumpParameterName", &Settings::jumpParameterName);
  type.Field("joyfulJumpParameterName", &Settings::joyfulJumpParameterName);
  type.Field("moveSpeedParameterName", &Settings::moveSpeedParameterName);
}

// Hashes each name once, so that playing an animation needs no string lookup. A name has to match
// the animator's parameter exactly, and one that changes later has no effect until this runs
// again. Running it twice with the same names gives the same ids.
void KhcCharacterAnimationParameterSettings::Initialize() {
  IdleParameterHashId = Animator::IdOf(idleParameterName);
  DeathBackwardParameterHashId = Animator::IdOf(deathBackwardParameterName);
  DeathForwardParameterHashId = Animator::IdOf(deathForwardParameterName);
  FightIdleParameterHashId = Animator::IdOf(fightIdleParameterName);
  JumpParameterHashId = Animator::IdOf(jumpParameterName);
  JoyfulJumpParameterHashId = Animator::IdOf(joyfulJumpParameterName);
  MoveSpeedParameterHashId = Animator::IdOf(moveSpeedParameterName);
}

}  // namespace Kezmo::HyperCasual::Character::Animation
