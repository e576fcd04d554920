/*
 * Answers from the current InputState, whose touches and switches are settled at the start of a
 * frame, so that code running later in the frame gets the same answers. The pointer is touch 0, be
 * it a finger or the left mouse button.
 */
#include "runtime/input/input.h"

#include "runtime/input/input_state.h"

namespace Runtime::Input {
namespace {

// Null while touch 0 is not in the frame's list.
const Touch* Pointer() { return InputState::Current().FindTouch(0); }

}  // namespace

bool IsPointerHeld() { return Pointer() && Pointer()->IsDown(); }
bool WasPointerPressed() { return Pointer() && Pointer()->phase == TouchPhase::Pressed; }
Vector2 PointerPosition() { return InputState::Current().pointerPosition; }

std::span<const Touch> Touches() { return InputState::Current().touches; }

bool WasButtonPressed(MouseButton button) {
  // InputQueue turns the left button into touch 0, so its Switch hears of no press.
  if (button == MouseButton::Left) return WasPointerPressed();
  return InputState::Current().SwitchOf(button).wasPressed;
}

// None is -1, for which SwitchOf would throw, so it is ruled out first.
bool IsKeyHeld(Key key) { return key != Key::None && InputState::Current().SwitchOf(key).isHeld; }
bool WasKeyPressed(Key key) {
  return key != Key::None && InputState::Current().SwitchOf(key).wasPressed;
}

}  // namespace Runtime::Input
