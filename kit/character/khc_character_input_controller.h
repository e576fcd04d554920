#pragma once

#include "runtime/flow/script.h"
#include "runtime/ui/joystick.h"

namespace Kezmo::HyperCasual::Character::InputSystem {

/// Where a character is told to go, on two axes from -1 to 1.
class IKhcCharacterInputController {
 public:
  virtual ~IKhcCharacterInputController() = default;

  virtual float HorizontalAxisValue() = 0;
  virtual void SetHorizontalAxisValue(float value) = 0;
  virtual float VerticalAxisValue() = 0;
  virtual void SetVerticalAxisValue(float value) = 0;
};

/// Reads the axes from an on-screen joystick, so a value that is set lasts only until the next
/// read.
class KhcCharacterInputController : public Runtime::Script, public IKhcCharacterInputController {
 public:
  static void Describe(Runtime::TypeBuilder<KhcCharacterInputController>& type);

  float HorizontalAxisValue() override;
  void SetHorizontalAxisValue(float value) override { horizontalAxisValue = value; }
  float VerticalAxisValue() override;
  void SetVerticalAxisValue(float value) override { verticalAxisValue = value; }

  /// The one that was set, or else any in the loaded scenes.
  virtual Runtime::Ref<Runtime::Joystick> Joystick();
  virtual void SetJoystick(Runtime::Ref<Runtime::Joystick> value) { joystick = value; }

 private:
  Runtime::Ref<Runtime::Joystick> joystick;
  float horizontalAxisValue = 0;
  float verticalAxisValue = 0;
};

}  // namespace Kezmo::HyperCasual::Character::InputSystem
