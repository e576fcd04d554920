#pragma once

#include "kit/character/khc_character_animation_controller.h"
#include "kit/character/khc_character_input_controller.h"
#include "kit/character/khc_character_movement_settings.h"

namespace Kezmo::HyperCasual::Character::Movement {

/// Runs a character forward and turns it, one frame's worth at each call.
class IKhcCharacterMovementController {
 public:
  using AnimationPart = Runtime::Ref<Animation::IKhcCharacterAnimationController>;
  using InputPart = Runtime::Ref<InputSystem::IKhcCharacterInputController>;

  virtual ~IKhcCharacterMovementController() = default;

  virtual AnimationPart AnimationController() = 0;
  virtual void SetAnimationController(AnimationPart value) = 0;
  virtual InputPart InputController() = 0;
  virtual void SetInputController(InputPart value) = 0;
  virtual Runtime::Ref<KhcCharacterMovementSettings> Settings() const = 0;
  virtual void SetSettings(Runtime::Ref<KhcCharacterMovementSettings> value) = 0;

  /// By those axes of the input controller that the steer mode uses.
  virtual void Move() = 0;
  virtual void Move(float horizontal) = 0;
  /// `vertical` scales the speed, but exactly 0 means full speed ahead. The dead don't move.
  virtual void Move(float horizontal, float vertical) = 0;
};

/// Finds the other controllers on its own object or below it.
class KhcCharacterMovementController : public Runtime::Script,
                                       public IKhcCharacterMovementController {
 public:
  static void Describe(Runtime::TypeBuilder<KhcCharacterMovementController>& type);

  AnimationPart AnimationController() override;
  void SetAnimationController(AnimationPart value) override { animationController = value; }
  InputPart InputController() override;
  void SetInputController(InputPart value) override { inputController = value; }
  Runtime::Ref<KhcCharacterMovementSettings> Settings() const override { return settings; }
  void SetSettings(Runtime::Ref<KhcCharacterMovementSettings> value) override { settings = value; }

  void Move() override;
  void Move(float horizontal) override { Move(horizontal, 0); }
  void Move(float horizontal, float vertical) override;

 private:
  Runtime::Ref<KhcCharacterMovementSettings> settings;
  AnimationPart animationController;
  InputPart inputController;
};

/// Moves in every frame.
class KhcContinuousCharacterMovementController : public KhcCharacterMovementController {
 public:
  void OnFrame() override { Move(); }
};

}  // namespace Kezmo::HyperCasual::Character::Movement
