#pragma once

#include <benchmark/benchmark.h>

namespace Bench {

/// Gathers, draws and reads back the world as it is, at 540 x 960.
void MeasureDrawing(benchmark::State& state);

/// The least that a lit frame costs: one quad that fills the screen.
void DrawLitQuad(benchmark::State& state);

/// Reports a frame's time on the clock, and the processor time of all the rasteriser's threads.
void TimeFrames(benchmark::internal::Benchmark* benchmark);

}  // namespace Bench
