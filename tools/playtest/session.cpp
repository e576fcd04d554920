#include "tools/playtest/session.h"

#include <algorithm>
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
#include "runtime/graphics/pictures/pictures.h"
#include "runtime/world/screen.h"
#include "runtime/world/world.h"

namespace Playtest {

using namespace Runtime;

namespace {

int Percentile(std::vector<int> values, int percent) {
  if (values.empty()) return 0;
  const auto place = values.begin() + (values.size() - 1) * percent / 100;
  std::ranges::nth_element(values, place);
  return *place;
}

}  // namespace

Session::Session(Options chosen)
    : options(std::move(chosen)),
      application({Launch::ContentFolder(), options.dataFolder, Launch::AllTypes(), options.seed}) {
  Log::PrintFrom(Log::Level::Warning);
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
  if (display && frames % options.framesPerSecond == 0) return StepAndShoot();

  using namespace std::chrono;
  const auto start = steady_clock::now();
  application.Step(1.0f / options.framesPerSecond);
  frameMicroseconds.push_back(round<microseconds>(steady_clock::now() - start).count());
}

std::string Session::Summary() const {
  return fmt::format(
      R"({{"frames":{},"errors":{},"warnings":{},"objects":{},"frame_us_p50":{},"frame_us_p99":{}}})",
      frames, errors.load(), warnings.load(),
      World::FindEvery<Transform>(Inactive::Included).size(), Percentile(frameMicroseconds, 50),
      Percentile(frameMicroseconds, 99));
}

void Session::StepAndShoot() {
  display->RequestFrame();
  application.Step(1.0f / options.framesPerSecond);
  Files::Write(options.shotFolder / fmt::format("{:04}.png", frames / options.framesPerSecond),
               Pictures::EncodePng(display->Picture()));
}

}  // namespace Playtest
