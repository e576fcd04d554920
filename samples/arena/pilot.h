#pragma once

#include "framework/engine/cameras/kez_camera_base.h"
#include "kit/character/khc_character_controller.h"
#include "kit/input/khc_joystick_steer_controller.h"
#include "runtime/flow/script.h"

namespace Samples {

/// Moves a character while the joystick is pushed, and keeps it out of the walls. Seen from above
/// it goes where the stick points; seen from behind, the stick turns it.
class Pilot : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<Pilot>& type);

  void OnFrame() override;

 private:
  Runtime::Ref<Kezmo::HyperCasual::Character::KhcCharacterController> character;
  Runtime::Ref<Kezmo::HyperCasual::InputSystem::Joystick::KhcJoystickSteerController> steering;
  Runtime::Ref<Kezmo::Rendering::KezCameraBase> chaseCamera;
};

}  // namespace Samples
