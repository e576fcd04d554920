/*
 * Declares the root script of a character and the interface by which other code reaches its
 * animation, input and movement parts. Each getter may search the object and its descendants,
 * which is why the getters aren't const. The root passes no data between the parts: the movement
 * controller finds and calls the other two itself.
 */
#pragma once

#include "kit/character/khc_character_movement_controller.h"

namespace Kezmo::HyperCasual::Character {

/// The root of a character, which knows its three parts.
class IKhcCharacterController {
 public:
  using AnimationPart = Runtime::Ref<Animation::IKhcCharacterAnimationController>;
  using InputPart = Runtime::Ref<InputSystem::IKhcCharacterInputController>;
  using MovementPart = Runtime::Ref<Movement::IKhcCharacterMovementController>;

  virtual ~IKhcCharacterController() = default;

  virtual AnimationPart AnimationController() = 0;
  virtual void SetAnimationController(AnimationPart value) = 0;
  virtual InputPart InputController() = 0;
  virtual void SetInputController(InputPart value) = 0;
  virtual MovementPart MovementController() = 0;
  virtual void SetMovementController(MovementPart value) = 0;
};

/// Finds the parts on its own object or below it, and gets the animation ready.
class KhcCharacterController : public Runtime::Script, public IKhcCharacterController {
 public:
  AnimationPart AnimationController() override;
  // A part that is set before the first read is used as it is, with no search.
  void SetAnimationController(AnimationPart value) override { animationController = value; }
  InputPart InputController() override;
  void SetInputController(InputPart value) override { inputController = value; }
  MovementPart MovementController() override;
  void SetMovementController(MovementPart value) override { movementController = value; }

  void OnFirstFrame() override;

 private:
  // The movement controller keeps its own references to the animation and input parts, so
  // replacing one here doesn't change which one it uses.
  AnimationPart animationController;
  InputPart inputController;
  MovementPart movementController;
};

}  // namespace Kezmo::HyperCasual::Character
