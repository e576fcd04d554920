#pragma once

#include <cstdint>
#include <map>

union SDL_Event;

namespace Runtime {

/// Passes a window's mouse, finger and key events on to the run's InputQueue.
class InputEvents {
 public:
  InputEvents();

  /// Ignores any other kind of event.
  void Handle(const SDL_Event& event);
  /// For when the window is put away and will not hear the fingers lift.
  void CancelTouches();

 private:
  void HandleFinger(const SDL_Event& event);

  std::map<int, std::int64_t> fingersByTouch;  ///< A new finger is the lowest touch that is free.
};

}  // namespace Runtime
