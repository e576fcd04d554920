/*
 * Starts a separate program for each iteration and times it from the outside, until it reports its
 * frame. The program writes its report to a pipe, from which RunProgram takes the moment of the
 * frame and the peak memory. MeasureLaunch chooses between a home that an earlier launch has used
 * and a new one, and hands the time to the benchmark itself.
 */
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>

#include <benchmark/benchmark.h>

#include "tests/support/temporary_folder.h"

namespace Bench {
namespace {

using Clock = std::chrono::steady_clock;

struct Launch {
  std::chrono::duration<double> untilShown;
  double peakKilobytes;
};

/// Runs one of the programs of bench/launch, which keeps its save and the driver's compiled shaders
/// in `home`. Nothing when it fails.
std::optional<Launch> RunProgram(const char* name, const std::filesystem::path& home) {
  const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
  // The paths go through the environment and are quoted in the command, so spaces in them need no
  // escaping.
  setenv("BENCH_PROGRAM", program.c_str(), 1);
  setenv("BENCH_HOME", home.c_str(), 1);

  const auto start = Clock::now();
  // With exec the program takes the shell's place, and pclose returns the program's own status.
  FILE* report = popen(R"(XDG_CACHE_HOME="$BENCH_HOME" exec "$BENCH_PROGRAM" "$BENCH_HOME")", "r");
  if (!report) return std::nullopt;
  Launch launch{};
  for (std::array<char, 256> line; std::fgets(line.data(), line.size(), report);) {
    // The clock is read as the line arrives, so the program must flush it at once. fgets keeps the
    // line break, hence the one in the comparison.
    if (std::string_view(line.data()) == "Shown\n") launch.untilShown = Clock::now() - start;
    // Lines that don't match leave the value alone, so 0 after the loop means that no peak was
    // reported.
    std::sscanf(line.data(), "VmHWM: %lf", &launch.peakKilobytes);
  }
  if (pclose(report) != 0 || launch.peakKilobytes == 0) return std::nullopt;
  return launch;
}

/// From the start of a process until its frame is on screen. The very first launch finds no save,
/// and no shader compiled.
void MeasureLaunch(benchmark::State& state, const char* program, bool isVeryFirst) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    return state.SkipWithError("It needs a display, such as xvfb-run gives");
  }
  const Testing::TemporaryFolder usedHome;
  // An untimed launch that leaves its save and compiled shaders for the later ones to find.
  RunProgram(program, usedHome.Path());
  for (auto _ : state) {
    const Testing::TemporaryFolder newHome;
    const auto launch = RunProgram(program, (isVeryFirst ? newHome : usedHome).Path());
    if (!launch) return state.SkipWithError("The program failed");
    state.SetIterationTime(launch->untilShown.count());
    // The kernel reports kilobytes: 204,800 becomes 200.
    state.counters["peak_MB"] = launch->peakKilobytes / 1024;
  }
}

void TimeLaunches(benchmark::internal::Benchmark* benchmark) {
  benchmark->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
}

constexpr const char* kGame = "ostrane-bench-first-level";
constexpr const char* kEmpty = "ostrane-bench-empty-window";

BENCHMARK_CAPTURE(MeasureLaunch, , kGame, false)->Name("Launch/ours")->Apply(TimeLaunches);
BENCHMARK_CAPTURE(MeasureLaunch, , kEmpty, false)->Name("Launch/reference")->Apply(TimeLaunches);
BENCHMARK_CAPTURE(MeasureLaunch, , kGame, true)->Name("FirstLaunch/ours")->Apply(TimeLaunches);
BENCHMARK_CAPTURE(MeasureLaunch, , kEmpty, true)
    ->Name("FirstLaunch/reference")
    ->Apply(TimeLaunches);

}  // namespace
}  // namespace Bench
