#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/graphics/frame/display.h"
#include "runtime/host/gl_surface.h"
#include "runtime/host/input_events.h"

namespace Runtime {

class Application;
class Painter;

/// The player's window. It must outlive the run whose Display it is. On a machine that
/// keeps drawing too slowly, it gives up smooth edges for smooth motion.
class Window : public Display {
 public:
  /// Throws DisplayError.
  explicit Window(const std::string& title);
  ~Window() override;

  /// Steps a started application in real time, and pauses it while the window is put away. Closing
  /// the window, SIGINT and SIGTERM quit it.
  void Play(Application& application);

  bool WantsFrame() const override { return true; }
  void Show(const DrawList& list) override;

 private:
  void HandleEvents(Application& application);
  void UpdateScreen();
  void WatchPace(bool wasSlow);
  Vector2Int PixelSize() const;

  GlSurface surface;
  std::unique_ptr<Painter> painter;
  InputEvents input;
  std::optional<bool> verticalSync;
  int slowFrames = 0;  ///< Less one for each quick frame.
};

}  // namespace Runtime
