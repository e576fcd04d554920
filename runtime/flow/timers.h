#pragma once

#include <functional>

#include "runtime/world/owner.h"

/// Calls on later frames, counted in game time. They come after the frame's tweens, and go on while
/// their owner is inactive.
namespace Runtime::Timers {

/// Calls `action` once, in the first later frame by which `seconds` have passed.
Disposable After(Owner owner, float seconds, std::function<void()> action);

/// Calls `action` once per `period`, first after one period, and never twice in one frame.
Disposable Every(Owner owner, float period, std::function<void()> action);

inline Disposable EveryFrame(Owner owner, std::function<void()> action) {
  return Every(owner, 0, std::move(action));
}

}  // namespace Runtime::Timers
