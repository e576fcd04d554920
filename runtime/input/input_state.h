#pragma once

#include <array>
#include <optional>
#include <vector>

#include "runtime/input/fingers.h"

namespace Runtime {

/// What stands behind Input, InputQueue and Fingers: it turns the queue into each frame's state.
struct InputState {
  struct TouchEvent {
    enum class Kind { Press, Move, Release, Cancel };

    Kind kind;
    int id;
    std::optional<Vector2> position;  ///< None for where it is.
  };

  /// A key or a mouse button.
  struct Switch {
    void Queue(bool down);
    void BeginFrame();

    bool isHeld = false;
    bool wasPressed = false;
    bool isDown = false;  ///< By the latest event, which no frame may have read yet.
    bool isPressQueued = false;
  };

  InputState();
  static InputState& Current() { return Run::Get<InputState>(); }

  /// Null when that finger is not in this frame's list.
  Touch* FindTouch(int id);
  Switch& SwitchOf(Key key) { return keys.at(static_cast<std::size_t>(key)); }
  Switch& SwitchOf(MouseButton button) { return buttons.at(static_cast<std::size_t>(button)); }

  std::vector<TouchEvent> queue;
  std::vector<Touch> touches;
  Vector2 pointerPosition;
  Stream<const Finger&> fingerDown;
  Stream<const Finger&> fingerUpdate;
  Stream<const Finger&> fingerUp;

 private:
  void BeginFrame();
  /// False when the event has to wait, since its finger went down or up in this frame.
  bool Apply(const TouchEvent& event);
  void AnnounceFingers() const;

  std::array<Switch, static_cast<int>(Key::Down) + 1> keys;
  std::array<Switch, static_cast<int>(MouseButton::Middle) + 1> buttons;
};

}  // namespace Runtime
