/*
 * Draws random numbers from a 64-bit state, and keeps two generators in the Run: one for the run's
 * draws, one that only hands out seeds. Seed puts both in place.
 */
#include "runtime/base/random.h"

#include <cmath>
#include <memory>

#include "runtime/base/run.h"

namespace Runtime {

std::uint64_t RandomGenerator::NextBits() {
  std::uint64_t bits = state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  // The difference is taken in 64 bits because it can exceed an int: from the lowest int to the
  // highest it is 2^32 - 1.
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % count));
}

float RandomGenerator::Range(float min, float max) {
  // A float holds whole numbers up to 2^24 exactly, so the highest draw divides to exactly 1 and
  // `max` can come up.
  constexpr std::uint64_t kSteps = (1 << 24) - 1;
  return std::lerp(min, max, static_cast<float>(NextBits() & kSteps) / kSteps);
}

namespace Random {

namespace {

/// Where new generators get their seeds: a sequence of its own, apart from the run's draws.
struct Seeds {
  // The flipped bits start this sequence at another state than the run's generator, which gets the
  // same seed unflipped.
  explicit Seeds(std::uint64_t runSeed = 0) : generator(~runSeed) {}

  RandomGenerator generator;
};

}  // namespace

void Seed(std::uint64_t seed) {
  Run::Provide<RandomGenerator>(std::make_shared<RandomGenerator>(seed));
  Run::Provide<Seeds>(std::make_shared<Seeds>(seed));
}

int Range(int min, int max) { return Run::Get<RandomGenerator>().Range(min, max); }
float Range(float min, float max) { return Run::Get<RandomGenerator>().Range(min, max); }
RandomGenerator NewGenerator() { return RandomGenerator(Run::Get<Seeds>().generator.NextBits()); }

}  // namespace Random
}  // namespace Runtime
