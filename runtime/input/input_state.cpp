/*
 * Turns queued input into the state of one frame. BeginFrame, which runs as a step of the Input
 * phase, settles the switches, drops the touches that ended, sets the others to rest, applies the
 * queued events and then emits the finger streams. An event that has to wait goes back into the
 * queue for the next frame.
 */
#include "runtime/input/input_state.h"

#include <algorithm>
#include <utility>

#include "runtime/world/frame_loop.h"
#include "runtime/world/screen.h"
#include "runtime/world/time.h"

namespace Runtime {

void InputState::Switch::Queue(bool down) {
  if (down && !isDown) isPressQueued = true;
  isDown = down;
}

void InputState::Switch::BeginFrame() {
  wasPressed = std::exchange(isPressQueued, false);
  // A tap that went down and up between two frames still counts as held in this one.
  isHeld = isDown || wasPressed;
}

InputState::InputState() {
  FrameLoop::AddStep(FramePhase::Input, [this] { BeginFrame(); });
}

Touch* InputState::FindTouch(int id) {
  const auto found = std::ranges::find(touches, id, &Touch::id);
  return found == touches.end() ? nullptr : &*found;
}

void InputState::BeginFrame() {
  for (Switch& key : keys) key.BeginFrame();
  for (Switch& button : buttons) button.BeginFrame();

  // A touch that ended stayed listed for the frame of its end, and leaves only now.
  std::erase_if(touches, [](const Touch& touch) { return !touch.IsDown(); });
  for (Touch& touch : touches) {
    // A frame at rest is no change, so the time since the last one runs on through it.
    const float unchanged = touch.phase == TouchPhase::Resting ? touch.deltaTime : 0;
    // With frames of 0.02 s, a touch that rests for two frames after its press shows 0.02 and
    // 0.04. A move in the third shows 0.06, and the count starts again.
    touch = {touch.id, TouchPhase::Resting, touch.position, {}, unchanged + Time::RealDelta()};
  }
  // Once one event of a touch has to wait, its later ones wait too, so their order holds. Press,
  // release and press of one id, queued together, take three frames.
  for (const TouchEvent& event : std::exchange(queue, {})) {
    if (!Apply(event)) queue.push_back(event);
  }
  AnnounceFingers();
}

bool InputState::Apply(const TouchEvent& event) {
  Touch* touch = FindTouch(event.id);
  if (touch && (touch->phase == TouchPhase::Pressed || !touch->IsDown())) return false;

  const Vector2 position = event.position.value_or(touch ? touch->position : pointerPosition);
  if (event.id == 0) pointerPosition = position;
  if (!touch) {
    if (event.kind == TouchEvent::Kind::Press) {
      touches.push_back({event.id, TouchPhase::Pressed, position});
    }
    return true;
  }

  // The order matters: a touch that moved and ended in one event counts as ended, not as dragged.
  if (position != touch->position) touch->phase = TouchPhase::Dragged;
  if (event.kind == TouchEvent::Kind::Release) touch->phase = TouchPhase::Lifted;
  if (event.kind == TouchEvent::Kind::Cancel) touch->phase = TouchPhase::Cancelled;
  touch->delta += position - touch->position;
  touch->position = position;
  return true;
}

void InputState::AnnounceFingers() const {
  for (const Touch& touch : touches) {
    const Finger finger{touch, touch.delta / Screen::Current().ReferenceScale()};
    // A new touch is announced as both down and updated in its first frame, an ended one only as
    // up.
    if (touch.phase == TouchPhase::Pressed) fingerDown.EmitGuarded(finger);
    (touch.IsDown() ? fingerUpdate : fingerUp).EmitGuarded(finger);
  }
}

}  // namespace Runtime
