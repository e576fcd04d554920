#pragma once

#include <array>
#include <deque>
#include <functional>

namespace Runtime {

/// The steps of one frame, in their order.
enum class FramePhase {
  Input,
  SceneLoad,
  FirstFrame,
  PhysicsStep,  ///< With Simulation: once for each physics step that is due, so maybe never.
  Simulation,
  Frame,
  Tasks,
  Tweens,
  Timers,
  Animation,
  AfterFrame,
  Cameras,
  AfterCameras,  ///< For what projects the world onto the screen.
  Particles,
  Destruction,
  Commit,
  Checkpoint,  ///< Only where a hitch goes unnoticed: after a scene load, a pause and the quit.
  Draw,
};

/// Runs the phases. Each module adds its own steps, usually when its per-run state is first made,
/// so a module that a run never uses costs it nothing.
class FrameLoop {
 public:
  /// `step` runs in every later pass of `phase`, after the steps added before it. An exception that
  /// leaves it is logged, and the frame goes on.
  static void AddStep(FramePhase phase, std::function<void()> step);

  /// Makes this frame run the Checkpoint phase.
  static void RequestCheckpoint();

 private:
  friend class Application;

  void RunFrame(float realSeconds);
  void RunPhase(FramePhase phase);

  std::array<std::deque<std::function<void()>>, static_cast<int>(FramePhase::Draw) + 1> steps;
  bool isCheckpointDue = false;
};

}  // namespace Runtime
