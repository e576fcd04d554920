#include <benchmark/benchmark.h>

#include "bench/scratch_run.h"
#include "runtime/graphics/camera.h"
#include "runtime/graphics/drawing.h"
#include "runtime/graphics/mesh_renderer.h"
#include "runtime/host/off_screen_display.h"
#include "runtime/world/assets.h"
#include "runtime/world/world.h"

namespace Bench {
namespace {

using namespace Runtime;

/// Gathers, draws and reads back the world as it is, at 540 x 960.
void MeasureDrawing(benchmark::State& state) {
  OffScreenDisplay display;
  const DrawList first = Drawing::Gather();
  display.Show(first);
  for (auto _ : state) display.Show(Drawing::Gather());
  state.counters["draw_calls"] = first.DrawCallCount();
  state.counters["triangles"] = first.TriangleCount();
}

void DrawScene(benchmark::State& state, const char* scene, int frames) {
  ScratchRun run(scene);
  for (int frame = 0; frame < frames; ++frame) run.Step();
  MeasureDrawing(state);
}

void DrawLitQuad(benchmark::State& state) {
  const ScratchRun run;
  World::CreateObject("Camera")->Add<Camera>()->GetTransform().SetPosition({0, 0, -0.5f});
  const Ref<MeshRenderer> quad = World::CreateObject("Quad")->Add<MeshRenderer>();
  quad->SetMesh(Assets::Create<Mesh>());
  quad->GetMesh()->shape = Shape::Quad;
  quad->OwnMaterial()->SetCastsShadows(false);
  MeasureDrawing(state);
}

BENCHMARK_CAPTURE(DrawScene, , "Showcase", 150)
    ->Name("DrawShowcase/ours")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(DrawLitQuad)
    ->Name("DrawShowcase/reference")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
