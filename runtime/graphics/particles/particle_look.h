#pragma once

#include <span>

#include "runtime/flow/curve.h"
#include "runtime/graphics/meshes/mesh.h"
#include "runtime/graphics/particles/particle.h"
#include "runtime/graphics/particles/particle_pictures.h"
#include "runtime/graphics/renderers/material.h"

namespace Runtime {

class DrawListBuilder;
struct View;

/// How particles are drawn: as flat pictures or as meshes, all of one emitter in one draw call.
/// docs/reference/motion.md explains the fields.
struct ParticleLook {
  enum class Facing { Camera, Motion, Up, Tumbling };

  static void Describe(TypeBuilder<ParticleLook>& type);

  float SizeOf(const Particle& particle) const;
  Color ColorOf(const Particle& particle) const;
  /// `rotation` is the emitter's.
  void Draw(std::span<const Particle> particles, Quaternion rotation, Ref<Material> material,
            DrawListBuilder& frame) const;

  ParticlePicture picture = ParticlePicture::Glow;
  bool additive = false;
  Ref<Mesh> mesh;  ///< In place of the picture. Meshes always tumble.
  Facing facing = Facing::Camera;
  float aspect = 1;       ///< A picture's height over its width.
  float stretch = 0.04f;  ///< When it faces its motion, it is longer by the way of these seconds.
  float drawnShare = 1;   ///< Of the particles, for code that emits more than the eye needs.

  Curve sizeOverLife{1};
  Curve colorOverLife{1};
  Curve alphaOverLife{1};

 private:
  /// From a picture's centre to its right and its upper edge.
  std::pair<Vector3, Vector3> HalfSides(const Particle& particle, Quaternion rotation,
                                        const View& view) const;
  Geometry Pictures(std::span<const Particle> particles, Quaternion rotation,
                    const View& view) const;
  Surface PlainSurface() const;
};

}  // namespace Runtime
