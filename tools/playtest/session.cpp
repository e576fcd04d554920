/*
 * Steps the game with a fixed amount of game time per frame, however long the frame really takes.
 * The constructor sets up logging, screen and display before it starts the scene. Step then either
 * times a frame or, once per second of game time, draws and saves one. Summary reports the log
 * counts and the frame times gathered on the way.
 */
#include "tools/playtest/session.h"

#include <chrono>
#include <utility>

#include <fmt/core.h>

#include "app/launch/all_types.h"
#include "app/launch/command.h"
#include "app/launch/folders.h"
#include "runtime/base/files.h"
#include "runtime/base/log.h"
#include "runtime/flow/worker.h"
#include "runtime/graphics/debug_shapes.h"
#include "runtime/graphics/pictures/picture_file.h"
#include "runtime/world/screen.h"
#include "runtime/world/world.h"

namespace Playtest {

using namespace Runtime;

namespace {

int Percentile(const std::map<int, int>& counts, int percent) {
  std::int64_t total = 0;
  for (const auto& [value, count] : counts) total += count;
  // The position of the wanted frame in sorted order, from zero. For 200 frames and 99 percent it
  // is 199 * 99 / 100 = 197, and the value whose count takes it below zero is the answer.
  std::int64_t below = (total - 1) * percent / 100;
  for (const auto& [value, count] : counts) {
    below -= count;
    if (below < 0) return value;
  }
  return 0;
}

}  // namespace

Session::Session(Options chosen)
    : options(std::move(chosen)),
      application({Launch::ContentFolder(), options.dataFolder, Launch::AllTypes(), options.seed}) {
  Launch::KeepLog(application);
  // Listening begins before the start, so problems while the first scene loads are counted too.
  Log::Listen([this](const Log::Entry& entry) {
    if (entry.level == Log::Level::Error) ++errors;
    if (entry.level == Log::Level::Warning) ++warnings;
  });
  Screen::Current().size = options.screenSize;
  DebugShapes::SetEnabled(options.drawsGizmos);
  if (!options.shotFolder.empty()) {
    display = std::make_shared<OffScreenDisplay>();
    Run::Provide<Display>(display);
  }
  Launch::StartIn(application, options.scene);
}

void Session::Step() {
  // Frames come far faster here than in a window, and the workers have to keep pace with them.
  Worker::WaitForAll();
  ++frames;
  // Frames that are drawn and saved stay out of the timing, as they would distort it.
  if (display && frames % options.framesPerSecond == 0) return StepAndShoot();

  using namespace std::chrono;
  const auto start = steady_clock::now();
  application.Step(1.0f / options.framesPerSecond);
  ++framesByDuration[round<microseconds>(steady_clock::now() - start).count()];
}

std::string Session::Summary() const {
  return fmt::format(
      R"({{"frames":{},"errors":{},"warnings":{},"objects":{},"frame_us_p50":{},"frame_us_p99":{}}})",
      frames, errors.load(), warnings.load(),
      World::FindEvery<Transform>(Inactive::Included).size(), Percentile(framesByDuration, 50),
      Percentile(framesByDuration, 99));
}

void Session::StepAndShoot() {
  // The request has to come before the step that draws the frame.
  display->RequestFrame();
  application.Step(1.0f / options.framesPerSecond);
  // Only called on whole seconds, so the division is exact: frame 120 at 60 per second gives
  // "0002.png".
  Files::Write(options.shotFolder / fmt::format("{:04}.png", frames / options.framesPerSecond),
               PictureFile::EncodePng(display->Picture()));
}

}  // namespace Playtest
