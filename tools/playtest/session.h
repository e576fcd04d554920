#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "runtime/host/off_screen_display.h"
#include "runtime/world/application.h"

namespace Playtest {

/// The real game on the real content with no window, stepped as fast as it goes.
class Session {
 public:
  struct Options {
    std::filesystem::path dataFolder;
    std::string scene;  ///< Empty for the first of the scene list.
    int framesPerSecond = 60;
    std::uint64_t seed = 1;
    Runtime::Vector2Int screenSize{540, 960};
    std::filesystem::path shotFolder;  ///< Empty for no pictures.
    bool drawsGizmos = false;
  };

  explicit Session(Options chosen);

  /// One frame. With a shot folder, the one that ends each second is saved there as "0001.png" on.
  void Step();
  /// As closing the window would, so that what goes wrong in the last save is counted too.
  void Quit() { application.Quit(); }

  double Seconds() const { return static_cast<double>(frames) / options.framesPerSecond; }
  bool HasLoggedErrors() const { return errors > 0; }
  /// The counts and frame times so far, as one line of JSON.
  std::string Summary() const;

 private:
  void StepAndShoot();

  Options options;
  int frames = 0;
  std::atomic<int> errors = 0;
  std::atomic<int> warnings = 0;
  /// How many of the frames that were not drawn took each number of microseconds.
  std::map<int, int> framesByDuration;
  std::shared_ptr<Runtime::OffScreenDisplay> display;
  Runtime::Application application;  ///< Last, since it logs and draws until it is gone.
};

}  // namespace Playtest
