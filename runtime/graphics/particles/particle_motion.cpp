/*
 * Gives particles their start and moves them on, with all state kept in the particle itself. Bear
 * draws a place and a direction from the source's shape, turns both by the emitter's rotation and
 * draws the remaining values from their ranges. Move then advances one particle by one step of
 * time. Randomness comes only from the generator passed in.
 */
#include "runtime/graphics/particles/particle_motion.h"

#include <cmath>

#include "runtime/reflect/type_builder.h"

namespace Runtime {
namespace {

constexpr float kSwayRate = 5;  ///< Radians per second.

/// Evenly from the directions within `spread` degrees of up.
Vector3 DrawDirection(float spread, RandomGenerator& random) {
  // Bands of equal height on a sphere have equal areas, so an even draw of the height spreads the
  // directions evenly; an even draw of the angle would crowd them around up. A spread of 60 draws
  // from 0.5 to 1, and 180 covers the whole sphere.
  const float height = random.Range(std::cos(glm::radians(spread)), 1.0f);
  const float reach = std::sqrt(std::max(0.0f, 1 - height * height));
  const float around = glm::radians(random.Range(0.0f, 360.0f));
  return {reach * std::cos(around), height, reach * std::sin(around)};
}

Ray DrawStart(const ParticleMotion& motion, RandomGenerator& random) {
  const Vector3 direction = DrawDirection(motion.spread, random);
  switch (motion.shape) {
    case ParticleMotion::Source::Sphere:
      // The cube root fills the ball evenly, as volume grows with the cube of the radius: half of
      // the particles start beyond 0.79 of it.
      return {direction * motion.radius * std::cbrt(random.Range(0.0f, 1.0f)), direction};
    case ParticleMotion::Source::Circle: {
      // The same turn is used for place and direction, so the particles lean alike all around the
      // ring, at most flat.
      const Quaternion around = AboutAxis(kUp, random.Range(0.0f, 360.0f));
      const Vector3 lean = AboutAxis(kRight, std::min(motion.spread, 90.0f)) * kUp;
      return {around * kForward * motion.radius, around * lean};
    }
    case ParticleMotion::Source::Box:
      break;
  }
  Vector3 place;
  for (int axis = 0; axis < 3; ++axis) place[axis] = random.Range(-0.5f, 0.5f);
  return {place * motion.box, direction};
}

}  // namespace

void ParticleMotion::Describe(TypeBuilder<ParticleMotion>& type) {
  type.Field("shape", &ParticleMotion::shape);
  type.Field("radius", &ParticleMotion::radius);
  type.Field("box", &ParticleMotion::box);
  type.Field("spread", &ParticleMotion::spread);
  type.Field("lifetime", &ParticleMotion::lifetime);
  type.Field("speed", &ParticleMotion::speed);
  type.Field("size", &ParticleMotion::size);
  type.Field("angle", &ParticleMotion::angle);
  type.Field("spin", &ParticleMotion::spin);
  type.Field("colors", &ParticleMotion::colors);
  type.Field("gravity", &ParticleMotion::gravity);
  type.Field("drag", &ParticleMotion::drag);
  type.Field("sway", &ParticleMotion::sway);
}

Particle ParticleMotion::Bear(Quaternion rotation, RandomGenerator& random) const {
  const Ray start = DrawStart(*this, random);
  const int colorCount = static_cast<int>(colors.size());
  // The braces are evaluated in the order written, so moving a field changes which random number
  // it gets. An empty list of colours gives white and draws none.
  return {.position = rotation * start.origin,
          .velocity = rotation * start.direction * speed.Draw(random),
          .lifetime = lifetime.Draw(random),
          .size = size.Draw(random),
          .color = colors.empty() ? Colors::kWhite : colors[random.Range(0, colorCount)],
          .angle = angle.Draw(random),
          .spin = spin.Draw(random),
          .axis = DrawDirection(180, random),
          .chance = random.Range(0.0f, 1.0f)};
}

void ParticleMotion::Move(Particle& particle, float seconds) const {
  const Vector3 before = particle.velocity;
  // The exponential slows by the same share however the time is cut into steps, and can't reverse
  // the movement as a plain subtraction could.
  particle.velocity = (before - kUp * gravity * seconds) * std::exp(-drag * seconds);
  // The mean of the old and the new velocity is exact under gravity alone: from rest with a
  // gravity of 10, a step of 0.1 falls by 0.05.
  particle.position += (before + particle.velocity) / 2.0f * seconds;
  if (sway != 0) {
    const float swing = std::sin(kSwayRate * particle.age + glm::radians(360 * particle.chance));
    // Sway shifts the place sideways and leaves the velocity alone, so it neither builds up nor is
    // slowed by drag. The chance sets where in the swing a particle begins.
    particle.position += Vector3(particle.axis.x, 0, particle.axis.z) * (sway * swing * seconds);
  }
  particle.angle += particle.spin * seconds;
  particle.age += seconds;
}

}  // namespace Runtime
