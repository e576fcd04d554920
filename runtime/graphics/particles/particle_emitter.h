#pragma once

#include <span>
#include <vector>

#include "runtime/graphics/lights/point_light.h"
#include "runtime/graphics/particles/particle_look.h"
#include "runtime/graphics/particles/particle_motion.h"
#include "runtime/graphics/renderers/renderer.h"

namespace Runtime {

/// Lets particles carry copies of a light, which fade as they do.
struct ParticleLights {
  static void Describe(TypeBuilder<ParticleLights>& type);

  bool enabled = false;
  Ref<PointLight> light;  ///< It may be switched off, or in a template.
  int lightLimit = 20;
  float ratio = 1;  ///< The share of the particles that carry one.
  float intensityMultiplier = 1;
};

/// Emits, moves and draws particles, in game time. Further emitters on its object and on that
/// object's children are parts of the same effect: they play, stop and end with it, in its mode.
/// Particles never draw from the run's Random.
class ParticleEmitter : public Renderer, public ParticleMotion, public ParticleLook {
 public:
  enum class Mode {
    OneShot,  ///< Plays when it is enabled, and destroys its object once the last particle is gone.
    Once,     ///< The same, but its object stays.
    Loop,     ///< Plays when it is enabled, and until it is stopped.
    OnDemand,  ///< Waits for Play or EmitAt.
  };

  static void Describe(TypeBuilder<ParticleEmitter>& type);

  /// Starts the emission from its beginning. Living particles stay.
  void Play();
  /// Ends the emission. Living particles live on.
  void Stop();
  /// Whether it or a part still emits or has particles.
  bool IsPlaying() const;
  /// One particle, born as if the emitter were at that point of the world.
  void EmitAt(Vector3 position);

  std::span<const Particle> Particles() const { return particles; }

  Bounds WorldBounds() const override;
  void Gather(DrawListBuilder& frame) override;

  void OnValidate() override;
  void OnEnable() override;
  void OnDisable() override;

  Mode mode = Mode::OneShot;
  float delay = 0;     ///< Seconds from Play to the burst.
  int burst = 0;       ///< Particles at once.
  float rate = 0;      ///< Particles per second, from the burst on.
  float duration = 1;  ///< Seconds of that rate. In a loop, the time from burst to burst.
  int particleLimit = 1000;
  bool carriesParticles = false;  ///< They move along with its object.
  ParticleLights lights;

 private:
  /// The emitter whose part it is, or itself.
  const ParticleEmitter& Leader() const;

  std::vector<Ref<ParticleEmitter>> Parts() const;
  void Begin();
  void Advance(float seconds);
  int TakeDue(float seconds);
  void GatherLights(DrawListBuilder& frame) const;

  std::vector<Particle> particles;
  Vector3 lastPosition;
  bool isEmitting = false;
  bool isBurstDue = false;
  float time = 0;  ///< Since the burst; negative during the delay.
  float owed = 0;  ///< The share of a particle that the rate has earned so far.
  Disposable step;
};

}  // namespace Runtime
