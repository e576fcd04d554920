/*
 * Passes the player's actions to the current InputState. Touch events line up in one queue, in
 * order, while keys and the other mouse buttons go straight to their Switch, which remembers a
 * press until a frame reads it.
 */
#include "runtime/input/input_queue.h"

#include "runtime/input/input_state.h"

namespace Runtime::InputQueue {
namespace {

using Kind = InputState::TouchEvent::Kind;

void Queue(Kind kind, int id, std::optional<Vector2> position = std::nullopt) {
  InputState::Current().queue.push_back({kind, id, position});
}

}  // namespace

void Press(int id, Vector2 position) { Queue(Kind::Press, id, position); }
void Move(int id, Vector2 position) { Queue(Kind::Move, id, position); }
void Release(int id, Vector2 position) { Queue(Kind::Release, id, position); }
void Cancel(int id) { Queue(Kind::Cancel, id); }

void SetButton(MouseButton button, bool down) {
  // With no position, the event takes the one that touch 0 has when it is applied.
  if (button == MouseButton::Left) return Queue(down ? Kind::Press : Kind::Release, 0);
  InputState::Current().SwitchOf(button).Queue(down);
}

void SetKey(Key key, bool down) {
  if (key != Key::None) InputState::Current().SwitchOf(key).Queue(down);
}

}  // namespace Runtime::InputQueue
