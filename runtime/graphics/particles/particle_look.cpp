/*
 * Turns living particles into something to draw, either instances of one mesh or one geometry of
 * flat pictures with four vertices each. Draw picks the way and passes the result to the frame.
 * Size and colour are worked out anew from the particle's life and the curves, and nothing here
 * changes a particle. Pictures asks HalfSides how each one lies in space.
 */
#include "runtime/graphics/particles/particle_look.h"

#include <algorithm>

#include "runtime/graphics/renderers/draw_list_builder.h"
#include "runtime/reflect/type_builder.h"

namespace Runtime {
namespace {

// These serve as uvs and, spread to -1 to 1, as the corners' offsets from the centre. The order
// below cuts the square along the diagonal from 0 to 2.
constexpr Vector2 kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
constexpr int kCornerOrder[] = {0, 1, 2, 0, 2, 3};

Quaternion Tumble(const Particle& particle) {
  // The chance adds a start of its own, up to a full turn, so that particles with equal angles
  // don't tumble in step.
  return AboutAxis(particle.axis, particle.angle + 360 * particle.chance);
}

}  // namespace

void ParticleLook::Describe(TypeBuilder<ParticleLook>& type) {
  type.Field("picture", &ParticleLook::picture);
  type.Field("additive", &ParticleLook::additive);
  type.Field("mesh", &ParticleLook::mesh);
  type.Field("facing", &ParticleLook::facing);
  type.Field("aspect", &ParticleLook::aspect);
  type.Field("stretch", &ParticleLook::stretch);
  type.Field("drawnShare", &ParticleLook::drawnShare);
  type.Field("sizeOverLife", &ParticleLook::sizeOverLife);
  type.Field("colorOverLife", &ParticleLook::colorOverLife);
  type.Field("alphaOverLife", &ParticleLook::alphaOverLife);
}

float ParticleLook::SizeOf(const Particle& particle) const {
  // A curve that dips below zero would otherwise turn the particle inside out.
  return std::max(0.0f, particle.size * sizeOverLife.At(particle.Life()).x);
}

Color ParticleLook::ColorOf(const Particle& particle) const {
  const Color color = particle.color * Color::FromVector(colorOverLife.At(particle.Life()));
  // Three alphas are multiplied: the particle's, the colour curve's and the alpha curve's. Only
  // the result is clamped; red, green and blue may go beyond 1.
  return color.WithAlpha(std::clamp(color.a * alphaOverLife.At(particle.Life()).x, 0.0f, 1.0f));
}

void ParticleLook::Draw(std::span<const Particle> particles, Quaternion rotation,
                        Ref<Material> material, DrawListBuilder& frame) const {
  if (mesh) {
    std::vector<MeshInstance> instances;
    instances.reserve(particles.size());
    for (const Particle& particle : particles) {
      if (particle.chance > drawnShare) continue;
      // Rotation and uniform size fill the upper three columns, and the fourth then takes the
      // position.
      Matrix matrix(glm::mat3_cast(Tumble(particle)) * SizeOf(particle));
      matrix[3] = Vector4(particle.position, 1);
      instances.push_back({matrix, ColorOf(particle)});
    }
    return frame.AddMeshes(*mesh, material, instances);
  }

  Surface surface = material ? material->GetSurface() : PlainSurface();
  // Flat pictures can turn their back to the view, above all when they lie flat or tumble.
  surface.twoSided = true;
  // The particles' colours are already in the vertices, so without a material the tint is plain
  // white.
  frame.AddGeometry(Pictures(particles, rotation, frame.GetView()), surface,
                    material ? material->GetColor() : Colors::kWhite,
                    material ? material->RenderQueue() : Material::kTransparentQueue);
}

std::pair<Vector3, Vector3> ParticleLook::HalfSides(const Particle& particle, Quaternion rotation,
                                                    const View& view) const {
  const float half = SizeOf(particle) / 2;
  if (facing == Facing::Motion) {
    const Vector3 sight = Normalized(particle.position - view.position);
    // Takes out the part of the velocity that runs along the line of sight, which leaves the
    // movement as it is seen on screen.
    const Vector3 across = particle.velocity - sight * glm::dot(particle.velocity, sight);
    if (const Vector3 along = Normalized(across); along != Vector3()) {
      // The stretch is halved because it is added at both ends: at 10 units per second across the
      // view, 0.04 makes the picture 0.4 longer. A particle without visible movement has no such
      // direction and falls through to facing the camera.
      return {glm::cross(along, sight) * half, along * half * aspect + across * (stretch / 2)};
    }
  }

  // The quarter turn lays the picture down, so that it lies flat in relation to the emitter and
  // tilts with it.
  const Quaternion plane = facing == Facing::Up ? rotation * AboutAxis(kRight, 90) : view.rotation;
  const Quaternion turned =
      facing == Facing::Tumbling ? Tumble(particle) : plane * AboutAxis(kForward, particle.angle);
  return {turned * kRight * half, turned * kUp * half * aspect};
}

Geometry ParticleLook::Pictures(std::span<const Particle> particles, Quaternion rotation,
                                const View& view) const {
  Geometry geometry;
  for (const Particle& particle : particles) {
    if (particle.chance > drawnShare) continue;
    const auto [right, up] = HalfSides(particle, rotation, view);
    const int first = static_cast<int>(geometry.vertices.size());
    for (const int corner : kCornerOrder) geometry.triangles.push_back(first + corner);
    for (const Vector2& uv : kCorners) {
      geometry.vertices.push_back(particle.position + right * (2 * uv.x - 1) + up * (2 * uv.y - 1));
      geometry.uvs.push_back(uv);
    }
    // Resizing fills only the four new entries, which keeps normals and colours as long as the
    // vertices.
    geometry.normals.resize(first + 4, Normalized(glm::cross(up, right)));
    geometry.colors.resize(first + 4, ColorOf(particle));
  }
  return geometry;
}

// Without writing depth, a picture's transparent parts don't hide what is drawn behind it later.
// Additive pictures leave the background at full strength and add to it, weighted by alpha.
Surface ParticleLook::PlainSurface() const {
  return {.lit = false,
          .bitmap = BitmapOf(picture),
          .receivesShadows = false,
          .source = BlendFactor::SourceAlpha,
          .destination = additive ? BlendFactor::One : BlendFactor::OneMinusSourceAlpha,
          .writesDepth = false};
}

}  // namespace Runtime
