#pragma once

#include <span>

#include "runtime/base/math.h"

namespace Runtime {

enum class TouchPhase { Pressed, Dragged, Resting, Lifted, Cancelled };

/// One finger in this frame. It is listed from the frame of its press to that of its release.
struct Touch {
  bool IsDown() const { return phase != TouchPhase::Lifted && phase != TouchPhase::Cancelled; }

  int id = 0;
  TouchPhase phase = TouchPhase::Pressed;
  Vector2 position;
  Vector2 delta;  ///< Since the previous frame.
  /// Real seconds since its previous change, the press or a move, so frames at rest add up in it.
  /// 0 in the frame of the press.
  float deltaTime = 0;
};

/// None stands for no key: it is never held or pressed.
// clang-format off
enum class Key {
  None = -1,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Space, LeftControl, Escape, Left, Right, Up, Down,
};
// clang-format on

enum class MouseButton { Left, Right, Middle };

/// What the player does in this frame. The left mouse button is also touch 0, and touch 0 is also
/// the primary pointer. Positions are in points, from the screen's lower left corner.
namespace Input {

bool IsPointerHeld();
bool WasPointerPressed();
/// Where it was last seen, held or not.
Vector2 PointerPosition();

/// Oldest first. Valid for this frame.
std::span<const Touch> Touches();

bool WasButtonPressed(MouseButton button);

bool IsKeyHeld(Key key);
bool WasKeyPressed(Key key);

}  // namespace Input
}  // namespace Runtime
