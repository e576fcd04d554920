/*
 * Steps a scene for a set number of frames outside the timing, then measures the drawing of the
 * world as it stands.
 */
#include <benchmark/benchmark.h>

#include "bench/drawing.h"
#include "bench/scratch_run.h"

namespace Bench {
namespace {

void DrawScene(benchmark::State& state, const char* scene, int frames) {
  ScratchRun run(scene);
  run.Step(frames);
  MeasureDrawing(state);
}

BENCHMARK_CAPTURE(DrawScene, , "Showcase", 150)->Name("DrawShowcase/ours")->Apply(TimeFrames);
BENCHMARK(DrawLitQuad)->Name("DrawShowcase/reference")->Apply(TimeFrames);

}  // namespace
}  // namespace Bench
