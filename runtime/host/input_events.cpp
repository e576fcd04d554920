/*
 * Translates SDL's mouse, key and finger events into calls on InputQueue. The mouse acts as touch
 * 0, while a finger gets a small number that it keeps from its press to its release, remembered in
 * fingersByTouch. Positions are flipped from SDL's origin at the top left to one at the lower
 * left, by the height of the current Screen. Keys and buttons without a counterpart in Key or
 * MouseButton are dropped.
 */
#include "runtime/host/input_events.h"

#include <algorithm>
#include <optional>

#include <SDL.h>

#include "runtime/input/input_queue.h"
#include "runtime/world/screen.h"

namespace Runtime {
namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
  // SDL's letter codes are consecutive, and so are A to Z in Key, so the offset carries over:
  // SDLK_c is 2 past SDLK_a and gives Key::C.
  if (code >= SDLK_a && code <= SDLK_z) {
    return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
  }
  switch (code) {
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_LCTRL:
      return Key::LeftControl;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    default:
      return std::nullopt;
  }
}

std::optional<MouseButton> ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
      return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

Vector2 FromTopLeft(Vector2 point) { return {point.x, Screen::Current().size.y - point.y}; }

}  // namespace

// The queue itself makes touch 0 the pointer; SDL doing so too would press it twice.
InputEvents::InputEvents() { SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); }

void InputEvents::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      InputQueue::Move(0, FromTopLeft({event.motion.x, event.motion.y}));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (const auto button = ButtonOf(event.button.button)) {
        // The left button acts where touch 0 last was, so the move has to be queued before the
        // press or release.
        InputQueue::Move(0, FromTopLeft({event.button.x, event.button.y}));
        InputQueue::SetButton(*button, event.type == SDL_MOUSEBUTTONDOWN);
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A key that is held down sends repeated key-down events, which are not new presses.
      if (const auto key = KeyOf(event.key.keysym.sym); key && !event.key.repeat) {
        InputQueue::SetKey(*key, event.type == SDL_KEYDOWN);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event);
      break;
    default:
      break;
  }
}

void InputEvents::CancelTouches() {
  // The mouse may be holding touch 0, and it has no entry in fingersByTouch.
  InputQueue::Cancel(0);
  for (const auto& [touch, finger] : fingersByTouch) InputQueue::Cancel(touch);
  fingersByTouch.clear();
}

void InputEvents::HandleFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  // A touchpad's fingers are not on the screen; they reach us as the mouse.
  if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL gives a finger's place as a fraction of the window: 0.5 across a screen 800 points wide is
  // 400.
  const Vector2 position = FromTopLeft(Vector2(finger.x, finger.y) * Screen::Current().size);

  if (event.type == SDL_FINGERDOWN) {
    // With touches 0 and 2 taken, the new finger becomes 1.
    int touch = 0;
    while (fingersByTouch.contains(touch)) ++touch;
    fingersByTouch[touch] = finger.fingerId;
    InputQueue::Press(touch, position);
    return;
  }

  const auto known = std::ranges::find_if(
      fingersByTouch, [&](const auto& entry) { return entry.second == finger.fingerId; });
  // A finger that CancelTouches has forgotten may still move or lift; it has no number any more
  // and is ignored.
  if (known == fingersByTouch.end()) return;
  if (event.type == SDL_FINGERMOTION) {
    InputQueue::Move(known->first, position);
  } else {
    InputQueue::Release(known->first, position);
    fingersByTouch.erase(known);
  }
}

}  // namespace Runtime
