/*
 * Runs a frame as a fixed sequence of phases, each a list of steps that modules have added. Time
 * is advanced first, and it then decides how often the physics pair repeats.
 */
#include "runtime/world/frame_loop.h"

#include <utility>

#include "runtime/world/owner.h"
#include "runtime/world/time.h"

namespace Runtime {

void FrameLoop::AddStep(FramePhase phase, std::function<void()> step) {
  Run::Get<FrameLoop>().steps[static_cast<int>(phase)].push_back(std::move(step));
}

void FrameLoop::RequestCheckpoint() { Run::Get<FrameLoop>().isCheckpointDue = true; }

void FrameLoop::RunFrame(float realSeconds) {
  using enum FramePhase;
  auto& time = Run::Get<Time>();
  time.BeginFrame(realSeconds);

  for (FramePhase phase : {Input, SceneLoad, FirstFrame}) RunPhase(phase);
  while (time.TakePhysicsStep()) {
    RunPhase(PhysicsStep);
    RunPhase(Simulation);
  }
  for (FramePhase phase : {Frame, Tasks, Tweens, Timers, Animation, AfterFrame, Cameras,
                           AfterCameras, Particles, Destruction, Commit}) {
    RunPhase(phase);
  }
  // The flag is cleared before the phase runs, so a request made by a Checkpoint step counts for
  // the next frame.
  if (std::exchange(isCheckpointDue, false)) RunPhase(Checkpoint);
  RunPhase(Draw);
}

void FrameLoop::RunPhase(FramePhase phase) {
  const auto& phaseSteps = steps[static_cast<int>(phase)];
  // By index, since a step may wake a module that adds its own.
  for (std::size_t index = 0; index < phaseSteps.size(); ++index) {
    // A deque leaves its elements in place when one is added at the end, so the running step stays
    // valid.
    Owner::TheRun().Guard(phaseSteps[index]);
  }
}

}  // namespace Runtime
