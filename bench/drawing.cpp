/*
 * Measures how long the current world takes to gather and show on an off-screen display. A
 * benchmark sets up its world first and then calls MeasureDrawing, as DrawLitQuad does with a
 * camera and one quad.
 */
#include "bench/drawing.h"

#include "bench/scratch_run.h"
#include "runtime/graphics/cameras/camera.h"
#include "runtime/graphics/drawing.h"
#include "runtime/graphics/renderers/mesh_renderer.h"
#include "runtime/host/off_screen_display.h"
#include "runtime/world/assets.h"
#include "runtime/world/world.h"

namespace Bench {

using namespace Runtime;

void MeasureDrawing(benchmark::State& state) {
  OffScreenDisplay display;
  const DrawList first = Drawing::Gather();
  // Shown once before the timing, so work done only for a first frame is not counted. The counters
  // below describe this list, not a later one.
  display.Show(first);
  for (auto _ : state) display.Show(Drawing::Gather());
  state.counters["draw_calls"] = first.DrawCallCount();
  state.counters["triangles"] = first.TriangleCount();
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

void TimeFrames(benchmark::internal::Benchmark* benchmark) {
  benchmark->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

}  // namespace Bench
