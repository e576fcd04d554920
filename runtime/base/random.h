#pragma once

#include <cstdint>

namespace Runtime {

/// A small, fast generator (SplitMix64) whose draws are the same on every platform.
class RandomGenerator {
 public:
  /// Every generator of one seed draws the same numbers.
  explicit RandomGenerator(std::uint64_t seed = 0) : state(seed) {}

  std::uint64_t NextBits();
  /// From [min, max), or `min` when that range is empty.
  int Range(int min, int max);
  /// From [min, max], both bounds included.
  float Range(float min, float max);

 private:
  std::uint64_t state;
};

/// The run's own generator, seeded by the Application. Main thread only.
namespace Random {

/// Starts the run's draws, and apart from them the seeds that NewGenerator hands out.
void Seed(std::uint64_t seed);

/// From [min, max), or `min` when that range is empty.
int Range(int min, int max);
/// From [min, max], both bounds included.
float Range(float min, float max);
/// A separate generator, for another thread or for draws that must not disturb the run's. Each has
/// a seed of its own, and making one takes nothing from the run's draws.
RandomGenerator NewGenerator();

}  // namespace Random
}  // namespace Runtime
