#include <string>
#include <vector>

#include "bench/drawing.h"
#include "bench/scratch_run.h"
#include "game/level/level.h"
#include "runtime/graphics/drawing.h"
#include "runtime/world/scenes.h"
#include "runtime/world/world.h"

namespace Bench {
namespace {

using namespace Runtime;

using Kezmo::Ostrane::GameStates;
using Kezmo::Ostrane::Level;

constexpr int kLongestRun = 60 * 60;  ///< In frames.
constexpr int kStride = 6;            ///< Frames from one look at the draw calls to the next.

struct Moment {
  std::string scene;
  int frame = 0;
  int drawCalls = 0;
};

std::vector<SceneInfo> ListScenes() {
  const ScratchRun run("Boot");
  return Scenes::All();
}

/// Sends the runner off, with nobody steering. False when the scene is no level.
Ref<Level> StartLevel(ScratchRun& run) {
  run.Step();
  const Ref<Level> level = World::FindAny<Level>();
  if (!level) return nullptr;
  // Until the start screen is up, the level does not know the runner's speed.
  run.Step(30);
  level->StateChange(GameStates::Running);
  return level;
}

/// The frame that needs the most draw calls, of all levels.
Moment FindBusiestMoment() {
  Moment busiest;
  for (const SceneInfo& scene : ListScenes()) {
    ScratchRun run(scene.name);
    const Ref<Level> level = StartLevel(run);
    for (int frame = 0; level && frame < kLongestRun; frame += kStride) {
      const int drawCalls = Drawing::Gather().DrawCallCount();
      if (drawCalls > busiest.drawCalls) busiest = {scene.name, frame, drawCalls};
      if (level->GameState.Value() == GameStates::Win) break;
      run.Step(kStride);
    }
  }
  return busiest;
}

void DrawLevel(benchmark::State& state) {
  const Moment moment = FindBusiestMoment();
  ScratchRun run(moment.scene);
  StartLevel(run);
  run.Step(moment.frame);
  state.SetLabel(fmt::format("{}, frame {}", moment.scene, moment.frame));
  MeasureDrawing(state);
}

// A fixed count, or the search would be repeated for every trial count.
BENCHMARK(DrawLevel)->Name("DrawLevel/ours")->Apply(TimeFrames)->Iterations(120);
BENCHMARK(DrawLitQuad)->Name("DrawLevel/reference")->Apply(TimeFrames);

}  // namespace
}  // namespace Bench
