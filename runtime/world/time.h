#pragma once

#include <cstdint>

namespace Runtime {

/// The run's clock, in seconds. It stands still within a frame. Game time follows the time scale;
/// real time does not.
class Time {
 public:
  static constexpr float kPhysicsStep = 0.02f;
  /// A frame that took longer counts as this long.
  static constexpr float kLongestFrame = 0.1f;

  static double Now();
  static double RealNow();
  /// The length of this frame, also when asked during a physics step.
  static float Delta();
  static float RealDelta();
  /// 1 during the first frame.
  static std::int64_t FrameCount();

  static float Scale();
  /// Counts from the next frame. Throws ArgumentOutOfRangeError outside 0 to 100.
  static void SetScale(float scale);

  /// How far this frame is past the last physics step, as a share of one step.
  static float PhysicsProgress();

  /// Whether `elapsed` has reached `seconds`, forgiving the rounding in a sum of frame times.
  static bool HasReached(double elapsed, double seconds) { return elapsed >= seconds - 1e-6; }

 private:
  friend class FrameLoop;

  void BeginFrame(float realSeconds);
  bool TakePhysicsStep();

  double now = 0;
  double realNow = 0;
  double unsimulated = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  std::int64_t frameCount = 0;
};

}  // namespace Runtime
