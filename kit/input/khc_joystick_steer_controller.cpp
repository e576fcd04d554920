/*
 * Feeds the axes of an on-screen joystick to the base class, which does the moving.
 */
#include "kit/input/khc_joystick_steer_controller.h"

#include "runtime/world/world.h"

namespace Kezmo::HyperCasual::InputSystem::Joystick {

using namespace Runtime;

void KhcJoystickSteerController::Describe(TypeBuilder<KhcJoystickSteerController>& type) {
  type.Base<KhcSteerController>();
  type.Field("joystick", &KhcJoystickSteerController::joystick);
}

// Runtime:: is needed, as the enclosing namespace is called Joystick too.
Ref<Runtime::Joystick> KhcJoystickSteerController::Joystick() {
  if (!joystick) joystick = World::FindAny<Runtime::Joystick>();
  return joystick;
}

// Each call moves the object by one frame's worth, so the caller has to repeat it every frame. It
// ends in the virtual two-axis Steer, so an override of that takes effect here too.
void KhcJoystickSteerController::Steer() {
  Steer(Joystick()->Horizontal(), Joystick()->Vertical());
}

}  // namespace Kezmo::HyperCasual::InputSystem::Joystick
