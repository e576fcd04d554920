#pragma once

#include "runtime/input/input.h"

/// How a window, a bot or a test acts as the player. The next frame reads what was queued. Every
/// press and every release gets a frame of its own, so the quickest tap is held for one frame.
namespace Runtime::InputQueue {

/// A second press of a finger that is down only moves it.
void Press(int id, Vector2 position);
/// Touch 0 may also move while it is up, as a mouse does.
void Move(int id, Vector2 position);
void Release(int id, Vector2 position);
/// Ends a touch that the system took away. It clicks nothing.
void Cancel(int id);

/// The left button presses or releases touch 0 where it last moved to.
void SetButton(MouseButton button, bool down);
void SetKey(Key key, bool down);

}  // namespace Runtime::InputQueue
