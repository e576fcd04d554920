/*
 * Looks up the parts of a character on demand, keeping each one once found, and on the first frame
 * has the animation part derive its parameter ids, which are 0 until then.
 */
#include "kit/character/khc_character_controller.h"

#include "kit/character/character_parts.h"

namespace Kezmo::HyperCasual::Character {

auto KhcCharacterController::AnimationController() -> AnimationPart {
  return FindPartOnce(*this, animationController);
}

auto KhcCharacterController::InputController() -> InputPart {
  return FindPartOnce(*this, inputController);
}

auto KhcCharacterController::MovementController() -> MovementPart {
  return FindPartOnce(*this, movementController);
}

void KhcCharacterController::OnFirstFrame() { AnimationController()->Initialize(); }

}  // namespace Kezmo::HyperCasual::Character
