#pragma once

#include <string>

#include "runtime/world/asset.h"

namespace Kezmo::HyperCasual::Character::Animation {

/// What a character's animator calls its parameters: one float for the move speed, and six
/// triggers.
class KhcCharacterAnimationParameterSettings : public Runtime::Asset {
 public:
  static void Describe(Runtime::TypeBuilder<KhcCharacterAnimationParameterSettings>& type);

  /// Derives the ids, which are 0 until then, from the names.
  virtual void Initialize();

  int IdleParameterHashId = 0;
  int DeathBackwardParameterHashId = 0;
  int DeathForwardParameterHashId = 0;
  int FightIdleParameterHashId = 0;
  int JumpParameterHashId = 0;
  int JoyfulJumpParameterHashId = 0;
  int MoveSpeedParameterHashId = 0;

 private:
  std::string idleParameterName = "Idle";
  std::string deathBackwardParameterName = "DeathBackward";
  std::string deathForwardParameterName = "DeathForward";
  std::string fightIdleParameterName = "FightIdle";
  std::string jumpParameterName = "Jump";
  std::string joyfulJumpParameterName = "JoyfulJump";
  std::string moveSpeedParameterName = "MoveSpeed";
};

}  // namespace Kezmo::HyperCasual::Character::Animation
