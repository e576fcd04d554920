#pragma once

#include <vector>

#include "runtime/graphics/particles/particle.h"
#include "runtime/graphics/particles/random_range.h"

namespace Runtime {

/// How particles are born and how they move. docs/reference/motion.md explains the fields.
struct ParticleMotion {
  enum class Source { Sphere, Circle, Box };

  static void Describe(TypeBuilder<ParticleMotion>& type);

  /// A new particle of an emitter at the origin that is turned by `rotation`.
  Particle Bear(Quaternion rotation, RandomGenerator& random) const;
  void Move(Particle& particle, float seconds) const;

  Source shape = Source::Sphere;
  float radius = 0;
  Vector3 box{1};
  float spread = 180;  ///< Degrees from the emitter's up.

  RandomRange lifetime{1};
  RandomRange speed;
  RandomRange size{0.2f};
  RandomRange angle;
  RandomRange spin;
  std::vector<Color> colors;

  float gravity = 0;
  float drag = 0;
  float sway = 0;
};

}  // namespace Runtime
