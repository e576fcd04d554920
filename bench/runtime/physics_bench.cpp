/*
 * Times thirty sphere casts against a track of box triggers, through the engine and through Bullet
 * directly. Both use the same places for triggers and shots, so the gap shows what the engine
 * adds. Two more benchmarks put the casts into a running frame, one with a body moving along the
 * track and one with a track made and destroyed each time.
 */
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include "bench/scratch_run.h"
#include "runtime/physics/body.h"
#include "runtime/physics/box_collider.h"
#include "runtime/physics/physics.h"
#include "runtime/world/world.h"

namespace Bench {
namespace {

using namespace Runtime;

constexpr int kTriggerCount = 150;
constexpr int kShotCount = 30;
constexpr float kShotRadius = 0.25f;
constexpr float kShotReach = 1.5f;

// Three columns at x = -2, 0 and 2, in rows 4 apart. Index 7 gives (0, 0, 8), and the last, 149,
// gives (2, 0, 196).
Vector3 TriggerPlace(int index) { return {index % 3 * 2 - 2, 0, index / 3 * 4}; }
// Shots alternate between two columns and move 1.1 along z each time: index 3 starts at (0.8, 0,
// 3.3).
Vector3 ShotPlace(int index) { return {index % 2 * 0.8f, 0, index * 1.1f}; }

/// A track of triggers, and a body that runs along it.
Ref<SceneObject> MakeTrack() {
  const Ref<SceneObject> track = World::CreateObject("Track");
  for (int index = 0; index < kTriggerCount; ++index) {
    const Ref<SceneObject> trigger = World::CreateObject("Trigger", track->GetTransform());
    trigger->GetTransform().SetPosition(TriggerPlace(index));
    trigger->Add<BoxCollider>()->isTrigger = true;
  }
  const Ref<Body> runner = World::CreateObject("Runner", track->GetTransform())->Add<Body>();
  // Nothing lies under the track to hold the runner up, so gravity would pull it away from the
  // triggers.
  runner->usesGravity = false;
  runner->SetVelocity(kForward * 10.0f);
  World::CreateObject("Hull", runner->GetTransform())->Add<BoxCollider>();
  return track;
}

void SweepShots() {
  for (int index = 0; index < kShotCount; ++index) {
    benchmark::DoNotOptimize(
        Physics::CastSphere(ShotPlace(index), kShotRadius, kForward, kShotReach));
  }
}

void OurSweeps(benchmark::State& state) {
  ScratchRun run;
  MakeTrack();
  for (auto _ : state) SweepShots();
}
BENCHMARK(OurSweeps)->Name("Sweeps30/ours");

void BareBulletSweeps(benchmark::State& state) {
  // Bullet takes half extents, so this box is one unit wide. All the triggers share it.
  btBoxShape box({0.5f, 0.5f, 0.5f});
  const btSphereShape sphere(kShotRadius);
  // Sized once and declared before the world, which keeps pointers to the elements: they must
  // neither move nor go away while it exists.
  std::vector<btCollisionObject> triggers(kTriggerCount);
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btCollisionWorld world(&dispatcher, &broadphase, &configuration);
  const auto at = [](Vector3 place) {
    return btTransform(btMatrix3x3::getIdentity(), {place.x, place.y, place.z});
  };
  for (int index = 0; index < kTriggerCount; ++index) {
    triggers[index].setCollisionShape(&box);
    triggers[index].setWorldTransform(at(TriggerPlace(index)));
    world.addCollisionObject(&triggers[index]);
  }

  for (auto _ : state) {
    for (int index = 0; index < kShotCount; ++index) {
      const btTransform from = at(ShotPlace(index));
      // Bullet sweeps between two placements, so the direction and the reach become an end point.
      const btTransform to = at(ShotPlace(index) + kForward * kShotReach);
      // A new result for each shot, because it holds the closest hit so far and would otherwise
      // limit the next sweep.
      btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
      world.convexSweepTest(&sphere, from, to, result);
      benchmark::DoNotOptimize(result.m_closestHitFraction);
    }
  }
}
BENCHMARK(BareBulletSweeps)->Name("Sweeps30/reference");

void FrameOnATrack(benchmark::State& state) {
  ScratchRun run;
  Transform& runner = *MakeTrack()->GetTransform().FindByPath("Runner");
  for (auto _ : state) {
    // The last triggers are at z = 196. Past 200 the runner goes back to the start, so long runs
    // keep measuring a body among triggers.
    if (runner.Position().z > 200) runner.SetPosition({});
    SweepShots();
    run.Step();
  }
}
BENCHMARK(FrameOnATrack)->Name("TrackFrame/ours");

void ChangeOfTrack(benchmark::State& state) {
  ScratchRun run;
  for (auto _ : state) {
    // The new track is destroyed before any step, and the casts follow in the same frame, so the
    // cost of both changes falls within the time.
    MakeTrack()->Destroy();
    SweepShots();
    run.Step();
  }
}
BENCHMARK(ChangeOfTrack)->Name("TrackChange/ours");

}  // namespace
}  // namespace Bench
