#include <algorithm>
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/scratch_run.h"
#include "kit/level/khc_level_load_service.h"
#include "runtime/base/files.h"
#include "runtime/graphics/drawing.h"
#include "runtime/reflect/json_document.h"
#include "runtime/world/world.h"
#include "tests/support/application_test.h"

namespace Bench {
namespace {

using namespace Runtime;
using Kezmo::HyperCasual::Level::KhcLevelLoadService;

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int kFramesOfAChange = 30;

/// Each frame is gathered too, since that is when meshes, pictures and glyphs are first made.
Seconds LongestFrameOfAChange(ScratchRun& run) {
  Seconds longest{};
  for (int frame = 0; frame < kFramesOfAChange; ++frame) {
    const Clock::time_point start = Clock::now();
    if (frame == 0) KhcLevelLoadService::Instance()->LoadNextLevel();
    run.Step();
    benchmark::DoNotOptimize(Drawing::Gather());
    longest = std::max<Seconds>(longest, Clock::now() - start);
  }
  return longest;
}

Seconds LongestFrameOfALap(ScratchRun& run) {
  Seconds longest{};
  for (auto left = World::FindAny<KhcLevelLoadService>()->LevelScenes().size(); left > 0; --left) {
    longest = std::max(longest, LongestFrameOfAChange(run));
  }
  return longest;
}

/// The longest frame of a lap through all levels, with their saves and checkpoints.
void ChangeLevels(benchmark::State& state, int lapsBefore) {
  for (auto _ : state) {
    ScratchRun run("Boot");
    run.Step(kFramesOfAChange);
    Drawing::Gather();
    for (int lap = 0; lap < lapsBefore; ++lap) LongestFrameOfALap(run);
    state.SetIterationTime(LongestFrameOfALap(run).count());
  }
}

/// What no level change can do without: one level's file is parsed, and a save reaches the disk.
void ParseAndSave(benchmark::State& state) {
  const Testing::TemporaryFolder folder;
  for (auto _ : state) {
    const std::string text = Files::Read(Testing::ShippedContent() / "scenes/Level8.json");
    benchmark::DoNotOptimize(JsonDocument(text, "Level8").Root());
    Files::Write(folder.Path() / "save", text);
  }
}

void TimeLaps(benchmark::internal::Benchmark* benchmark) {
  benchmark->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(ChangeLevels, , 0)->Name("LevelChange/ours/first")->Apply(TimeLaps);
BENCHMARK_CAPTURE(ChangeLevels, , 1)->Name("LevelChange/ours/repeated")->Apply(TimeLaps);
BENCHMARK(ParseAndSave)
    ->Name("LevelChange/reference")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
