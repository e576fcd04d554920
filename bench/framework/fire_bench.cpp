/*
 * Compares three parts of the fire system with simpler references: a pass of spreading fire, the
 * building of a grid from a mesh, and the reading of a grid file. Each pair works on the same
 * input, which is prepared before the timed loop. For the passes, TimePasses also puts the grid
 * back between iterations, since they work on it in place.
 */
#include <benchmark/benchmark.h>

#include "bench/scratch_run.h"
#include "framework/fire/kez_fire_spreader.h"
#include "framework/fire/kez_mesh_grid_extractor.h"
#include "framework/fire/serialization/kez_grid_info_json_file_info.h"
#include "framework/fire/serialization/kez_grid_info_json_reader.h"
#include "framework/fire/serialization/kez_grid_info_json_writer.h"
#include "runtime/base/files.h"
#include "runtime/reflect/json_document.h"
#include "tests/framework/fire/grids.h"
#include "tests/framework/fire/reference_fire.h"

namespace Bench {
namespace {

using namespace Runtime;
using namespace Kezmo::Systems::FireSystem;
using namespace Serialization::Json;
namespace ReferenceFire = Testing::ReferenceFire;

/// A million cells: a block of rooms five units wide, one of which has burnt for ten passes.
std::shared_ptr<KezGridInfo> BurningBuilding() {
  // True on the planes at multiples of ten along each axis: (10, 3, 7) is picked, while (11, 3, 7)
  // is not. Nine cells lie between one plane and the next.
  auto grid = Testing::ColdGrid({100, 100, 100}, [](Vector3Int cell) {
    return cell.x % 10 == 0 || cell.y % 10 == 0 || cell.z % 10 == 0;
  });
  grid->FireLocalPosition({50, 50, 50}, 2);
  RandomGenerator random;
  // The reference does the burning for both benchmarks, so a change to KezFireSpreader can't alter
  // the fire that they start from.
  for (int pass = 0; pass < 10; ++pass) ReferenceFire::Pass(*grid, 0.5f, random);
  return grid;
}

template <class Pass>
void TimePasses(benchmark::State& state, Pass pass) {
  const auto start = BurningBuilding();
  // A copy to work on. The original stays as it was, for the resets below.
  const auto grid = std::make_shared<KezGridInfo>(*start);
  for (auto _ : state) {
    pass(grid);
    state.PauseTiming();
    // Without this reset each iteration would carry on from the fire that the last one left, and
    // the work would drift with the iteration count. The copying is kept out of the measured time.
    // A pass that changes other fields would need them put back here too.
    grid->HitPoint = start->HitPoint;
    grid->Smoke = start->Smoke;
    state.ResumeTiming();
  }
}

void FirePass(benchmark::State& state) {
  // The spreader and its generator are made for each pass, so their construction is part of the
  // time.
  TimePasses(state, [](auto grid) { KezFireSpreader(grid, RandomGenerator()).SpreadFire(); });
}
BENCHMARK(FirePass)->Name("FirePass/ours")->Unit(benchmark::kMillisecond);

void PlainFirePass(benchmark::State& state) {
  RandomGenerator random;
  TimePasses(state, [&](auto grid) { ReferenceFire::Pass(*grid, 0.5f, random); });
}
BENCHMARK(PlainFirePass)->Name("FirePass/reference")->Unit(benchmark::kMillisecond);

/// Some 20,000 triangles.
Geometry Globe() {
  return MeshPart{.shape = Shape::Sphere, .size = Vector3(10), .segments = 142}.Build(Detail::Fine);
}

KezGridInfo GridAround(const Geometry& mesh) {
  return KezMeshGridExtractor::GenerateGrid({mesh.vertices}, {mesh.triangles}, {}, {}, Vector3(21),
                                            0.5f);
}

void GridBuild(benchmark::State& state) {
  const Geometry globe = Globe();
  for (auto _ : state) benchmark::DoNotOptimize(GridAround(globe));
  // Three indices make a triangle.
  state.counters["triangles"] = static_cast<double>(globe.triangles.size()) / 3;
}
BENCHMARK(GridBuild)->Name("GridBuild/ours")->Unit(benchmark::kMillisecond);

void PlainGridBuild(benchmark::State& state) {
  const Geometry globe = Globe();
  // Built once in advance, so only the filling is timed, whereas GridBuild times the whole of
  // GenerateGrid.
  const KezGridInfo grid = GridAround(globe);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReferenceFire::Fill(grid, globe.vertices, globe.triangles));
  }
}
BENCHMARK(PlainGridBuild)->Name("GridBuild/reference")->Unit(benchmark::kMillisecond);

/// The file of 125,000 cells.
std::string GridFileText() {
  const ScratchRun run;
  const auto file = std::make_shared<KezDefaultGridInfoJsonFileInfo>("Block");
  // Written by the real writer, so the text follows its format without a stored sample to keep in
  // step.
  KezGridInfoJsonWriter(file).Write(*Testing::ColdGrid({50, 50, 50}));
  return Files::Read(file->GetFullPath());
}

void GridRead(benchmark::State& state) {
  const std::string text = GridFileText();
  // The text is already in memory: disk access is not part of the time.
  for (auto _ : state) benchmark::DoNotOptimize(KezGridInfoJsonReader().Read(text));
}
BENCHMARK(GridRead)->Name("GridRead/ours")->Unit(benchmark::kMillisecond);

void GridParseIntoDocument(benchmark::State& state) {
  const std::string text = GridFileText();
  for (auto _ : state) benchmark::DoNotOptimize(JsonDocument(text, "Block").Root());
}
BENCHMARK(GridParseIntoDocument)->Name("GridRead/reference")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
