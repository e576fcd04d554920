/*
 * Runs an application in a window in real time. Play waits until a frame is due, handles the
 * events, and then either naps, if the application is paused, or refreshes the current Screen and
 * steps the application. Show paints a list at the window's size in pixels, presents it and times
 * the whole; WatchPace counts the slow frames and has the painter stop multisampling when they
 * pile up.
 */
#include "runtime/host/window.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include <SDL.h>

#include "runtime/host/gl/painter.h"
#include "runtime/world/application.h"
#include "runtime/world/screen.h"

namespace Runtime {
namespace {

using namespace std::chrono_literals;

constexpr auto kPausedNap = 50ms;
constexpr auto kSlowFrame = 20ms;
constexpr int kMostSlowFrames = 30;

/// Spaces frames by the target frame rate.
class FrameClock {
 public:
  /// Waits until the next frame is due, and returns the seconds since the last one.
  float Wait(int targetFrameRate) {
    // At a target of 50 the period is 20 ms. A target of 0 or less sets no limit.
    const Clock::duration period = targetFrameRate > 0 ? Clock::duration(1s) / targetFrameRate : 0s;
    // Counting from when the last frame was due keeps the rate; a late one is not made up for.
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(last, now)).count();
  }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point last = Clock::now();
  Clock::time_point due = last;
};

/// Whether the event puts the program away or brings it back, if it does either.
std::optional<bool> PauseOf(const SDL_Event& event) {
  if (event.type == SDL_APP_WILLENTERBACKGROUND) return true;
  if (event.type == SDL_APP_DIDENTERFOREGROUND) return false;
  if (event.type != SDL_WINDOWEVENT) return std::nullopt;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return true;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return false;
    default:
      return std::nullopt;
  }
}

}  // namespace

// The surface is declared before the painter, so a context is current when the Painter is made and
// still exists when it is destroyed.
Window::Window(const std::string& title)
    : surface(title, Screen().size), painter(std::make_unique<Painter>()) {}

// Defined here because the header only declares Painter, and unique_ptr needs the whole type to
// delete it.
Window::~Window() = default;

void Window::Play(Application& application) {
  FrameClock clock;
  while (application.IsPlaying()) {
    const float seconds = clock.Wait(Screen::Current().targetFrameRate);
    HandleEvents(application);
    if (application.IsPaused()) {
      // The clock goes on ticking through a pause, so the first step afterwards gets about the
      // length of one nap and not that of the whole pause.
      std::this_thread::sleep_for(kPausedNap);
    } else {
      UpdateScreen();
      application.Step(seconds);
    }
  }
}

void Window::Show(const DrawList& list) {
  const auto start = std::chrono::steady_clock::now();
  painter->Paint(list, PixelSize());
  painter->CopyToWindow(PixelSize());
  SDL_GL_SwapWindow(surface.Handle());
  WatchPace(std::chrono::steady_clock::now() - start > kSlowFrame);
}

void Window::WatchPace(bool wasSlow) {
  // Once the limit is reached the count stays there, so the painter is told only once.
  if (slowFrames == kMostSlowFrames) return;
  // From 10, two slow frames and a quick one lead to 11. The count does not go below 0, so a long
  // quick stretch earns no credit against later slow frames.
  slowFrames = std::max(slowFrames + (wasSlow ? 1 : -1), 0);
  if (slowFrames == kMostSlowFrames) painter->StopMultisampling();
}

void Window::HandleEvents(Application& application) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      application.Quit();
    } else if (const std::optional<bool> paused = PauseOf(event)) {
      if (*paused) input.CancelTouches();
      application.SetPaused(*paused);
    } else {
      input.Handle(event);
    }
  }
}

void Window::UpdateScreen() {
  Screen& screen = Screen::Current();
  Vector2Int points;
  SDL_GetWindowSize(surface.Handle(), &points.x, &points.y);
  // Keeps both sides at 1 or more, since the height is a divisor below: 1200 pixels over 600
  // points give 2.
  screen.size = glm::max(points, 1);
  screen.pixelsPerPoint = PixelSize().y / screen.size.y;

  // verticalSync starts out empty, which differs from both settings, so the first call sets the
  // interval. After that only a change does.
  if (std::exchange(verticalSync, screen.verticalSync) != screen.verticalSync) {
    SDL_GL_SetSwapInterval(screen.verticalSync ? 1 : 0);
  }
}

Vector2Int Window::PixelSize() const {
  Vector2Int pixels;
  SDL_GL_GetDrawableSize(surface.Handle(), &pixels.x, &pixels.y);
  return glm::max(pixels, 1);
}

}  // namespace Runtime
