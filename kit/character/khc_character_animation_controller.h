/*
 * Declares the interface through which other parts of a character drive its animation, and the
 * script that implements it. The script holds the parameter settings, the animator and a death
 * flag. Movement code reports its speed and reads the flag through the interface, without touching
 * the animator itself.
 */
#pragma once

#include "kit/character/khc_character_animation_parameter_settings.h"
#include "runtime/animation/animator.h"
#include "runtime/flow/script.h"

namespace Kezmo::HyperCasual::Character::Animation {

/// Tells a character's animator what the character does. Every Play also stops the movement.
class IKhcCharacterAnimationController {
 public:
  using Parameters = KhcCharacterAnimationParameterSettings;

  virtual ~IKhcCharacterAnimationController() = default;

  virtual Runtime::Ref<Runtime::Animator> Animator() = 0;
  virtual void SetAnimator(Runtime::Ref<Runtime::Animator> value) = 0;
  /// True from a death animation on.
  virtual bool IsDeath() const = 0;
  virtual void SetIsDeath(bool value) = 0;
  virtual Runtime::Ref<Parameters> ParameterSettings() const = 0;
  // Settings swapped in after Initialize need an Initialize of their own, or their ids may still
  // be 0.
  virtual void SetParameterSettings(Runtime::Ref<Parameters> value) = 0;

  /// Has to come before any of the rest.
  virtual void Initialize() = 0;
  // Changes only the speed parameter of the animator; the object itself is moved by the movement
  // controller.
  virtual void Move(float value) = 0;
  virtual void PlayDeathBackwardAnimation() = 0;
  virtual void PlayDeathForwardAnimation() = 0;
  virtual void PlayFightIdleAnimation() = 0;
  virtual void PlayIdleAnimation() = 0;
  virtual void PlayJumpAnimation() = 0;
  virtual void PlayJoyfulJumpAnimation() = 0;
  virtual void StopMovement() = 0;
};

}  // namespace Kezmo::HyperCasual::Character::Animation

namespace Kezmo::HyperCasual::Animation {

class KhcCharacterAnimationController
    : public Runtime::Script,
      public Character::Animation::IKhcCharacterAnimationController {
 public:
  static void Describe(Runtime::TypeBuilder<KhcCharacterAnimationController>& type);

  // The type is written with its namespace because inside this class the bare name Animator means
  // this function.
  Runtime::Ref<Runtime::Animator> Animator() override;
  // An empty value clears the cache, so the next Animator() searches again.
  void SetAnimator(Runtime::Ref<Runtime::Animator> value) override { anim = value; }
  bool IsDeath() const override { return isDeath; }
  void SetIsDeath(bool value) override { isDeath = value; }
  Runtime::Ref<Parameters> ParameterSettings() const override { return parameterSettings; }
  void SetParameterSettings(Runtime::Ref<Parameters> value) override { parameterSettings = value; }

  void Initialize() override;
  void Move(float value) override;
  void PlayDeathBackwardAnimation() override;
  void PlayDeathForwardAnimation() override;
  void PlayFightIdleAnimation() override;
  void PlayIdleAnimation() override;
  void PlayJumpAnimation() override;
  void PlayJoyfulJumpAnimation() override;
  void StopMovement() override;

 private:
  void StopAndFire(int trigger);

  Runtime::Ref<Parameters> parameterSettings;
  Runtime::Ref<Runtime::Animator> anim;
  // The death animations set it and no other Play clears it, so bringing a character back takes
  // SetIsDeath(false) too.
  bool isDeath = false;
};

}  // namespace Kezmo::HyperCasual::Animation
