/*
 * Times whole frames of the world under two loads: ten thousand objects with a small script, and a
 * hundred busy ones after many others have gone. The first is set against a bare loop of virtual
 * calls, the second against the same frame without the earlier objects. Setup and at least one
 * step come before each timed world loop.
 */
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/scratch_run.h"
#include "runtime/flow/script.h"
#include "runtime/world/world.h"

namespace Bench {
namespace {

using namespace Runtime;

constexpr int kMoverCount = 10'000;
constexpr Vector3 kStride{0, 0, 0.01f};

struct Mover : Script {
  void OnFrame() override { GetTransform().MoveBy(kStride); }
};

struct PlainMover {
  // Does the mover's addition through a virtual call, but on a plain vector with no transform or
  // world behind it.
  virtual ~PlainMover() = default;
  virtual void OnFrame() { position += kStride; }
  Vector3 position;
};

void FrameOfMovers(benchmark::State& state) {
  ScratchRun run;
  for (int count = 0; count < kMoverCount; ++count) World::CreateObject("Mover")->Add<Mover>();
  run.Step();
  for (auto _ : state) run.Step();
}
BENCHMARK(FrameOfMovers)->Name("Frame10k/ours");

void LoopOfVirtualCalls(benchmark::State& state) {
  std::vector<std::unique_ptr<PlainMover>> movers(kMoverCount);
  for (auto& mover : movers) mover = std::make_unique<PlainMover>();
  for (auto _ : state) {
    for (const auto& mover : movers) mover->OnFrame();
    // Makes the compiler treat the new positions as read, so it can't drop the writes.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(LoopOfVirtualCalls)->Name("Frame10k/reference");

// Never finishes, so its task is still waiting in every frame measured.
Task<> WaitForEver() {
  for (;;) co_await Wait::NextFrame();
}

/// Objects that each have a per-frame hook, an interval, an endless tween and a task.
std::vector<Ref<SceneObject>> MakeBusyObjects(int count) {
  std::vector<Ref<SceneObject>> objects(count);
  for (auto& object : objects) {
    object = World::CreateObject("Busy");
    object->Add<Mover>();
    Timers::Every(object, 1, [] {});
    Tweens::Animate(object, object->GetTransform()).Scale(2, 1).WithLoops(Tween::kForever);
    Tasks::Start(object, WaitForEver());
  }
  return objects;
}

/// A frame of 100 busy objects, after `pastWaves` of 1,000 more have come and gone.
void FrameAfterChurn(benchmark::State& state, int pastWaves) {
  ScratchRun run;
  MakeBusyObjects(100);
  for (int wave = 0; wave < pastWaves; ++wave) {
    const auto passing = MakeBusyObjects(1000);
    // Lets the wave live through a frame before it is destroyed; the step after that gives the
    // world a frame without it. At 100 waves, 100,000 objects have passed before the timing
    // starts.
    run.Step();
    for (const auto& object : passing) object->Destroy();
    run.Step();
  }
  run.Step();
  for (auto _ : state) run.Step();
}
BENCHMARK_CAPTURE(FrameAfterChurn, ours, 100);
// With no past waves this is the cost to match: a slower "ours" means that departed objects still
// weigh on a frame.
BENCHMARK_CAPTURE(FrameAfterChurn, reference, 0);

}  // namespace
}  // namespace Bench
