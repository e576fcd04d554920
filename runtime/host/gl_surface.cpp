/*
 * Gets an OpenGL ES 3 context from SDL, either behind a hidden window for drawing off screen or
 * with a visible one. Video starts SDL's video system and must succeed before Open makes the
 * window and then the context. Failure at either stage throws DisplayError with advice for the
 * user.
 */
#include "runtime/host/gl_surface.h"

#include <algorithm>
#include <string_view>

#include <SDL.h>
#include <fmt/core.h>

#include "runtime/graphics/frame/display.h"

namespace Runtime {
namespace {

constexpr int kTitleBarHeight = 48;

/// SDL falls back on these without a word when it finds no screen.
bool IsInvisible(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// Shrinks but never enlarges, and keeps the proportions. With 960 by 1048 usable, 1920 by 1080 has
// factors 0.5 and 0.93, and becomes 960 by 540. If SDL can't tell the room, the size stays as
// asked.
Vector2Int FitToScreen(Vector2Int points) {
  SDL_Rect room{};
  if (SDL_GetDisplayUsableBounds(0, &room) != 0) return points;
  const Vector2 fit = Vector2(room.w, room.h - kTitleBarHeight) / Vector2(points);
  return glm::max(Vector2Int(Vector2(points) * std::min({fit.x, fit.y, 1.0f})), 1);
}

}  // namespace

GlSurface::Video::Video(const char* driver) {
  // Only a window reads events; anything else must still die of a signal.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, driver ? "1" : "0");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver,
                          driver ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
  // Without a named driver, SDL may succeed with one that shows nothing, which counts as a failure
  // here.
  if (SDL_Init(SDL_INIT_VIDEO) == 0 && (driver || !IsInvisible(SDL_GetCurrentVideoDriver())))
    return;

  const std::string complaint =
      driver ? fmt::format("Nothing can be drawn off screen ({}): run tools/set-up", SDL_GetError())
             : "There is no display: start the game from a desktop session, or set DISPLAY";
  // The destructor doesn't run when a constructor throws, so SDL is shut down here, after its
  // error text has been read.
  SDL_Quit();
  throw DisplayError(complaint);
}

GlSurface::Video::~Video() { SDL_Quit(); }

GlSurface::GlSurface() : video("offscreen") { Open("", {1, 1}, SDL_WINDOW_HIDDEN); }

GlSurface::GlSurface(const std::string& title, Vector2Int points) {
  Open(title, FitToScreen(points), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// SDL reads these attributes when it makes the window and context, so they come first.
void GlSurface::Open(const std::string& title, Vector2Int points, unsigned flags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  // Painter keeps depth in buffers of its own and only copies colour to the window.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  if (SDL_Window* opened =
          SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x,
                           points.y, flags | SDL_WINDOW_OPENGL)) {
    window.reset(opened, SDL_DestroyWindow);
    if (void* made = SDL_GL_CreateContext(opened)) context.reset(made, SDL_GL_DeleteContext);
  }
  // Catches a missing window as well, since no context is made without one.
  if (!context) {
    throw DisplayError(fmt::format(
        "OpenGL ES 3 is not available ({}): install a graphics driver, such as libgl1-mesa-dri",
        SDL_GetError()));
  }
}

}  // namespace Runtime
