#pragma once

#include <cstdint>

#include "runtime/world/time.h"

namespace Runtime {

/// Which time a wait counts.
enum class Clock {
  Game,  ///< Follows the time scale.
  Real,
};

/// Sums frame times from the frame after its start. Timers, tweens and waits all count with one, so
/// those of equal length that start in the same frame also end in the same frame.
struct Stopwatch {
  /// Adds this frame's time. False while it is still the frame of the start.
  bool Tick() {
    if (Time::FrameCount() == startFrame) return false;
    elapsed += clock == Clock::Game ? Time::Delta() : Time::RealDelta();
    return true;
  }

  bool HasReached(double seconds) const { return Time::HasReached(elapsed, seconds); }

  Clock clock = Clock::Game;
  std::int64_t startFrame = Time::FrameCount();
  double elapsed = 0;
};

}  // namespace Runtime
