/*
 * Runs particle effects that may be spread over several emitters in a tree of objects. While
 * enabled, each emitter has a step in the particle phase that calls Advance, which ages and moves
 * its particles, drops the dead and emits what TakeDue says is due; Gather later draws what is
 * left. Play, Stop and IsPlaying reach down through Parts, while Leader looks up for the emitter
 * whose mode counts for the whole effect.
 */
#include "runtime/graphics/particles/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "runtime/base/errors.h"
#include "runtime/flow/phase_steps.h"
#include "runtime/graphics/renderers/draw_list_builder.h"
#include "runtime/world/scene_object.h"
#include "runtime/world/time.h"

namespace Runtime {
namespace {

/// Apart from the run's generator, so that an artist's change to an effect never changes a game.
struct ParticleRandom {
  RandomGenerator generator;
};

void AppendEmitters(const SceneObject& object, std::vector<Ref<ParticleEmitter>>& emitters) {
  const std::vector<Ref<ParticleEmitter>> own = object.FindAll<ParticleEmitter>();
  // An object without an emitter ends the search, and its children aren't looked at. Leader climbs
  // by the same rule, so both agree on where an effect ends.
  if (own.empty()) return;
  emitters.insert(emitters.end(), own.begin(), own.end());
  for (const Transform* child : object.GetTransform().Children()) {
    AppendEmitters(child->GetObject(), emitters);
  }
}

}  // namespace

void ParticleLights::Describe(TypeBuilder<ParticleLights>& type) {
  type.Field("enabled", &ParticleLights::enabled);
  type.Field("light", &ParticleLights::light);
  type.Field("lightLimit", &ParticleLights::lightLimit);
  type.Field("ratio", &ParticleLights::ratio);
  type.Field("intensityMultiplier", &ParticleLights::intensityMultiplier);
}

void ParticleEmitter::Describe(TypeBuilder<ParticleEmitter>& type) {
  type.Base<Renderer>();
  type.Base<ParticleMotion>();
  type.Base<ParticleLook>();
  type.Field("mode", &ParticleEmitter::mode);
  type.Field("delay", &ParticleEmitter::delay);
  type.Field("burst", &ParticleEmitter::burst);
  type.Field("rate", &ParticleEmitter::rate);
  type.Field("duration", &ParticleEmitter::duration);
  type.Field("particleLimit", &ParticleEmitter::particleLimit);
  type.Field("carriesParticles", &ParticleEmitter::carriesParticles);
  type.Field("lights", &ParticleEmitter::lights);
}

void ParticleEmitter::Play() {
  for (const Ref<ParticleEmitter>& part : Parts()) part->Begin();
}

void ParticleEmitter::Stop() {
  for (const Ref<ParticleEmitter>& part : Parts()) part->isEmitting = false;
}

bool ParticleEmitter::IsPlaying() const {
  return std::ranges::any_of(Parts(), [](const Ref<ParticleEmitter>& part) {
    return part->IsRunning() && (part->isEmitting || !part->particles.empty());
  });
}

void ParticleEmitter::EmitAt(Vector3 position) {
  // At the limit the new particle is dropped without notice, and no older one makes room for it.
  if (std::ssize(particles) >= particleLimit) return;
  particles.push_back(Bear(GetTransform().Rotation(), Run::Get<ParticleRandom>().generator));
  // Bear places the particle around the origin, so the point is added afterwards.
  particles.back().position += position;
}

Bounds ParticleEmitter::WorldBounds() const {
  // Starts from a real point, as a box that started at zero would always reach to the world's
  // origin.
  const Vector3 first = particles.empty() ? GetTransform().Position() : particles[0].position;
  Bounds bounds{first, first};
  for (const Particle& particle : particles) {
    bounds.Include(particle.position - SizeOf(particle) / 2);
    bounds.Include(particle.position + SizeOf(particle) / 2);
  }
  return bounds;
}

void ParticleEmitter::Gather(DrawListBuilder& frame) {
  if (particles.empty()) return;
  Draw(particles, GetTransform().Rotation(), GetMaterial(), frame);
  if (lights.enabled && lights.light) GatherLights(frame);
}

void ParticleEmitter::OnValidate() {
  // Both are divided by: the lifetime in Particle::Life, the duration when a loop wraps its time.
  if (lifetime.min <= 0 || duration <= 0) {
    throw FormatError("the lifetime and the duration have to be above 0");
  }
  if (burst < 0 || rate < 0 || delay < 0 || drag < 0) {
    throw FormatError("the burst, the rate, the delay and the drag can't be negative");
  }
}

void ParticleEmitter::OnEnable() {
  // Set before the first Advance, or carried particles would jump by the whole way the object
  // moved while it was disabled.
  lastPosition = GetTransform().DrawnPosition();
  if (Leader().mode != Mode::OnDemand) Begin();
  step = PhaseSteps::Add(this, FramePhase::Particles, [this] { Advance(Time::Delta()); });
}

void ParticleEmitter::OnDisable() {
  step.Dispose();
  particles.clear();
  isEmitting = false;
}

const ParticleEmitter& ParticleEmitter::Leader() const {
  const Ref<Transform> parent = GetTransform().Parent();
  const auto above = parent ? parent->GetObject().Find<ParticleEmitter>() : nullptr;
  // The climb goes from parent to parent until one has no emitter. Where an object has several,
  // the one that Find returns leads, so the others on it aren't leaders.
  return above ? above->Leader() : *GetObject().Find<ParticleEmitter>();
}

std::vector<Ref<ParticleEmitter>> ParticleEmitter::Parts() const {
  std::vector<Ref<ParticleEmitter>> parts;
  AppendEmitters(GetObject(), parts);
  return parts;
}

// The negative time counts the delay down, and the burst waits until it reaches zero.
void ParticleEmitter::Begin() {
  isEmitting = isBurstDue = true;
  time = -delay;
  owed = 0;
}

void ParticleEmitter::Advance(float seconds) {
  const Vector3 position = GetTransform().DrawnPosition();
  const Vector3 moved = position - std::exchange(lastPosition, position);
  // Living particles move before new ones are born, so a newborn isn't carried along by a movement
  // that it didn't see.
  for (Particle& particle : particles) {
    Move(particle, seconds);
    if (carriesParticles) particle.position += moved;
  }
  // Done before emitting, so that the dead free their places under the limit.
  std::erase_if(particles, [](const Particle& particle) { return particle.Life() >= 1; });

  for (int due = isEmitting ? TakeDue(seconds) : 0; due > 0; --due) EmitAt(position);

  const bool isSpent = mode == Mode::OneShot && !isEmitting && particles.empty();
  // Only the leader may destroy the object, and not before IsPlaying has found all parts finished
  // as well.
  if (isSpent && &Leader() == this && !IsPlaying()) GetObject().Destroy();
}

int ParticleEmitter::TakeDue(float seconds) {
  const float before = std::exchange(time, time + seconds);
  if (time < 0) return 0;

  const bool loops = Leader().mode == Mode::Loop;
  // Counts only the part of the step after the delay and, unless it loops, before the end. With a
  // rate of 10, a step from -0.05 to 0.05 earns 0.5 and the next one of 0.1 earns 1; that makes
  // 1.5, so one particle is due and 0.5 is kept.
  owed += rate * ((loops ? time : std::min(time, duration)) - std::max(before, 0.0f));
  if (std::exchange(isBurstDue, false)) owed += static_cast<float>(burst);
  if (!loops) {
    // With no rate the emission is over as soon as the burst is out.
    isEmitting = rate > 0 && time < duration;
  } else if (time >= duration) {
    // Keeps the overshoot, so that a loop doesn't drift: 1.05 of 1 goes on at 0.05. The next burst
    // comes with the next call, and a step over several rounds still gives only one.
    time = std::fmod(time, duration);
    isBurstDue = true;
  }

  const float due = std::floor(owed);
  owed -= due;
  // Limited while still a float, since a huge number wouldn't fit into an int. What exceeds the
  // limit is lost, not owed.
  return static_cast<int>(std::min(due, static_cast<float>(particleLimit)));
}

void ParticleEmitter::GatherLights(DrawListBuilder& frame) const {
  int left = lights.lightLimit;
  for (const Particle& particle : particles) {
    // A particle's chance stays the same for life, so a light doesn't hop between particles from
    // frame to frame. Those skipped here don't use up the limit.
    if (particle.chance > lights.ratio) continue;
    if (left-- <= 0) return;
    const float strength = lights.intensityMultiplier * ColorOf(particle).a;
    frame.AddLamp(lights.light->LampAt(particle.position, strength));
  }
}

}  // namespace Runtime
