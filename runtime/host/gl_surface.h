#pragma once

#include <memory>
#include <string>

#include "runtime/base/math.h"

struct SDL_Window;

namespace Runtime {

/// A window, seen or not, with a current OpenGL ES 3 context. One at a time, on the main thread.
class GlSurface {
 public:
  /// Needs no display. Both throw DisplayError.
  GlSurface();
  /// A resizable window in the middle of the screen, shrunk in proportion where it does not fit.
  GlSurface(const std::string& title, Vector2Int points);

  SDL_Window* Handle() const { return window.get(); }

 private:
  struct Video {
    /// With no driver named, it takes any that has a screen.
    explicit Video(const char* driver = nullptr);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
  };

  void Open(const std::string& title, Vector2Int points, unsigned flags);

  Video video;
  std::shared_ptr<SDL_Window> window;
  std::shared_ptr<void> context;
};

}  // namespace Runtime
