/*
 * Supplies a character's two axes by asking the joystick anew at each read and keeping the result
 * in a field. The joystick is the assigned one or, failing that, one found in the world on first
 * use.
 */
#include "kit/character/khc_character_input_controller.h"

#include "runtime/world/world.h"

namespace Kezmo::HyperCasual::Character::InputSystem {

using namespace Runtime;

void KhcCharacterInputController::Describe(TypeBuilder<KhcCharacterInputController>& type) {
  type.Field("joystick", &KhcCharacterInputController::joystick);
}

float KhcCharacterInputController::HorizontalAxisValue() {
  horizontalAxisValue = Joystick()->Horizontal();
  return horizontalAxisValue;
}

float KhcCharacterInputController::VerticalAxisValue() {
  verticalAxisValue = Joystick()->Vertical();
  return verticalAxisValue;
}

Ref<Joystick> KhcCharacterInputController::Joystick() {
  // Runtime:: is needed here, since the bare name Joystick means this very function inside the
  // class.
  if (!joystick) joystick = World::FindAny<Runtime::Joystick>();
  return joystick;
}

}  // namespace Kezmo::HyperCasual::Character::InputSystem
