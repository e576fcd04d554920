#pragma once

#include "kit/input/khc_steer_controller.h"
#include "runtime/ui/joystick.h"

namespace Kezmo::HyperCasual::InputSystem::Joystick {

/// A steer controller that can take its axes from an on-screen joystick.
class KhcJoystickSteerController : public KhcSteerController {
 public:
  static void Describe(Runtime::TypeBuilder<KhcJoystickSteerController>& type);

  /// The one that was set, or else any in the loaded scenes.
  virtual Runtime::Ref<Runtime::Joystick> Joystick();
  virtual void SetJoystick(Runtime::Ref<Runtime::Joystick> value) { joystick = value; }

  using KhcSteerController::Steer;
  virtual void Steer();

 private:
  Runtime::Ref<Runtime::Joystick> joystick;
};

}  // namespace Kezmo::HyperCasual::InputSystem::Joystick
