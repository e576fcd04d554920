/*
 * Culls a frame's draws against the view and the fog and turns them into a DrawList. Meshes and
 * world patches wait as entries with a queue and a distance, while overlay patches, shadow casters
 * and lamps go straight into the list. Finish sorts the entries, opaque ones near to far and
 * transparent ones far to near, and joins those that can share a draw. It moves the list out, so
 * it must be the last call on a builder.
 */
#include "runtime/graphics/renderers/draw_list_builder.h"

#include <algorithm>
#include <utility>

#include "runtime/graphics/meshes/mesh.h"

namespace Runtime {
namespace {

/// A mesh that spans less than this share of the screen's height is drawn coarse.
constexpr float kCoarseBelow = 0.07f;

/// Whether any of the box may lie in the cube that `toClip` maps to.
bool Reaches(const Matrix& toClip, const Bounds& bounds) {
  // glm stores columns, so the transpose is what makes rows[i] a row of the matrix.
  const Matrix rows = glm::transpose(toClip);
  const Vector4 center(bounds.Center(), 1);
  const Vector3 half = bounds.Size() / 2.0f;
  for (int axis = 0; axis < 3; ++axis) {
    for (const Vector4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
      // The sum is the most that any corner of the box reaches on this plane's inner side. Below 0
      // the whole box is outside. A box near a corner of the view can pass without being visible,
      // which costs a draw but loses nothing.
      if (glm::dot(plane, center) + glm::dot(glm::abs(Vector3(plane)), half) < 0) return false;
    }
  }
  return true;
}

bool IsMirrored(const MeshInstance& instance) {
  return glm::determinant(glm::mat3(instance.matrix)) < 0;
}

bool Join(MeshDraw& draw, const MeshDraw& next) {
  if (draw.geometry != next.geometry || draw.isMirrored != next.isMirrored ||
      draw.surface != next.surface) {
    return false;
  }
  draw.instances.insert(draw.instances.end(), next.instances.begin(), next.instances.end());
  return true;
}

bool Join(PatchDraw& draw, const PatchDraw& next) {
  if (draw.bitmap != next.bitmap) return false;
  draw.patches.insert(draw.patches.end(), next.patches.begin(), next.patches.end());
  return true;
}

// std::visit needs an answer for mixed pairs too. For two draws of one kind the exact overloads
// above win.
bool Join(const auto&, const auto&) { return false; }

void JoinOrAppend(std::vector<MeshDraw>& draws, std::size_t first, MeshDraw next) {
  for (std::size_t index = first; index < draws.size(); ++index) {
    if (Join(draws[index], next)) return;
  }
  draws.push_back(std::move(next));
}

void AppendPatches(std::vector<PatchDraw>& draws, std::span<const Patch> patches) {
  for (const Patch& patch : patches) {
    if (patch.color.a <= 0) continue;
    // Looks at the last draw alone, so patches keep their order: bitmaps A, A, B, A make three
    // draws, not two.
    if (draws.empty() || draws.back().bitmap != patch.bitmap) draws.push_back({patch.bitmap});
    draws.back().patches.push_back(patch);
  }
}

}  // namespace

DrawListBuilder::DrawListBuilder(Vector2 screenSize, const View& view, const Sunlight& sun,
                                 const Atmosphere& sky)
    : list{screenSize, view, sun, sky, ShadowMap::Covering(view, sun)},
      worldToClip(view.WorldToClip()) {}

bool DrawListBuilder::CanSee(const Bounds& bounds) const { return IsInView(bounds, true); }

void DrawListBuilder::AddMesh(const Mesh& mesh, Ref<Material> material,
                              const MeshInstance& instance) {
  AddMeshes(mesh, material, {&instance, 1});
}

void DrawListBuilder::AddMeshes(const Mesh& mesh, Ref<Material> material,
                                std::span<const MeshInstance> instances) {
  if (instances.empty() || mesh.Triangles().empty()) return;
  Bounds bounds = mesh.GetBounds().Transformed(instances[0].matrix);
  // Taken from the first instance by itself, since the bounds below grow with how far the swarm is
  // spread and not with how large its meshes are.
  const float size = glm::length(bounds.Size());
  for (const MeshInstance& instance : instances.subspan(1)) {
    const Bounds own = mesh.GetBounds().Transformed(instance.matrix);
    bounds.Include(own.min);
    bounds.Include(own.max);
  }

  // The first matrix decides for all, so instances that are mirrored and ones that are not must
  // come in separate calls.
  MeshDraw draw{.isMirrored = IsMirrored(instances[0]),
                .instances = {instances.begin(), instances.end()}};
  // Its holes are all that a shadow shows of a surface.
  if (material) draw.surface.burn = material->GetBurn();
  // Shadows come before the view test, because a mesh off the screen can still cast one into it.
  // The draw has no picture or colours of its material yet, so casters of different materials can
  // join.
  if (!material || material->CastsShadows()) AddShadow(mesh, bounds, draw);
  if (!CanSee(bounds)) return;

  // Twice the spread times the depth is the height of the view there. With a spread of 0.5 and a
  // depth of 10 that is 10 units, so a mesh under 0.7 is coarse. A box that reaches the camera has
  // a depth of 0 or less and stays fine.
  const bool isSmall = size < kCoarseBelow * 2 * list.view.spread.y * NearestDepth(bounds);
  draw.geometry = mesh.GetGeometry(isSmall ? Detail::Coarse : Detail::Fine);
  if (material) {
    draw.surface = material->GetSurface();
    for (MeshInstance& own : draw.instances) own.color = own.color * material->GetColor();
  }
  Enqueue(std::move(draw), bounds, material ? material->RenderQueue() : Material::kOpaqueQueue);
}

void DrawListBuilder::AddGeometry(Geometry geometry, const Surface& surface, Color color,
                                  int queue) {
  geometry.MeasureBounds();
  // A copy, because the geometry is moved away before Enqueue reads the bounds.
  const Bounds bounds = geometry.bounds;
  if (geometry.triangles.empty() || !IsInView(bounds, surface.fog)) return;
  Enqueue({std::make_shared<Geometry>(std::move(geometry)), surface, false, {{Matrix(), color}}},
          bounds, queue);
}

void DrawListBuilder::AddPatches(std::span<const Patch> patches, int queue) {
  if (patches.empty()) return;
  Bounds bounds{patches[0].corners[0], patches[0].corners[0]};
  for (const Patch& patch : patches) {
    for (const Vector3& corner : patch.corners) bounds.Include(corner);
  }
  if (!CanSee(bounds)) return;

  std::vector<PatchDraw> draws;
  AppendPatches(draws, patches);
  for (PatchDraw& draw : draws) {
    // Each draw gets the distance of the whole group, so the stable sort in Finish leaves them in
    // the order they were given.
    transparent.push_back({queue, SortingDistance(bounds), std::move(draw)});
  }
}

void DrawListBuilder::AddOverlay(std::span<const Patch> patches) {
  AppendPatches(list.overlay, patches);
}

void DrawListBuilder::AddLamp(const Lamp& lamp) {
  const float strength = glm::length(lamp.light);
  const Bounds reach{lamp.position - lamp.range, lamp.position + lamp.range};
  // Lamps without light are dropped here, which also keeps the division below from being 0 by 0.
  if (strength <= 0 || lamp.range <= 0 || !CanSee(reach)) return;

  for (Lamp& other : list.lamps) {
    if (glm::distance(lamp.position, other.position) > other.range / 2) continue;
    const float share = strength / (strength + glm::length(other.light));
    // The stronger lamp pulls harder. A strength of 1 that joins one of 3 has a share of 0.25, so
    // place and range move a quarter of the way towards it, while the light is added in full.
    other = {glm::mix(other.position, lamp.position, share),
             glm::mix(other.range, lamp.range, share), other.light + lamp.light};
    return;
  }
  list.lamps.push_back(lamp);
}

DrawList DrawListBuilder::Finish() && {
  std::ranges::stable_sort(list.lamps, {}, [this](const Lamp& lamp) {
    return glm::distance(lamp.position, list.view.position);
  });
  // Cutting must follow the sort, or near lamps could be lost to far ones.
  if (list.lamps.size() > Lamp::kMost) list.lamps.resize(Lamp::kMost);

  // Near things first, so that what they hide is never shaded.
  std::ranges::stable_sort(
      opaque, {}, [](const Entry& entry) { return std::pair(entry.queue, entry.distance); });
  std::size_t firstOfQueue = 0;
  for (std::size_t index = 0; index < opaque.size(); ++index) {
    if (index > 0 && opaque[index].queue != opaque[index - 1].queue) {
      // Joining starts at the first draw of this queue. A match in a lower queue would pull the
      // mesh ahead of its turn.
      firstOfQueue = list.opaque.size();
    }
    // AddPatches puts its draws among the transparent entries whatever their queue, so the opaque
    // ones hold meshes alone and std::get finds one.
    JoinOrAppend(list.opaque, firstOfQueue, std::get<MeshDraw>(std::move(opaque[index].draw)));
  }

  std::ranges::stable_sort(
      transparent, {}, [](const Entry& entry) { return std::pair(entry.queue, -entry.distance); });
  const auto join = [](auto& draw, const auto& next) { return Join(draw, next); };
  for (Entry& entry : transparent) {
    // Joins with the last draw or not at all. Reaching further back would draw this entry before
    // farther things that it should cover.
    if (list.transparent.empty() || !std::visit(join, list.transparent.back(), entry.draw)) {
      list.transparent.push_back(std::move(entry.draw));
    }
  }
  return std::move(list);
}

void DrawListBuilder::AddShadow(const Mesh& mesh, const Bounds& bounds, MeshDraw draw) {
  if (list.sun.shadowStrength <= 0 || !Reaches(list.shadowMap.worldToClip, bounds)) return;
  draw.geometry = mesh.GetGeometry(Detail::Coarse);
  JoinOrAppend(list.shadowCasters, 0, std::move(draw));
}

void DrawListBuilder::Enqueue(MeshDraw draw, const Bounds& bounds, int queue) {
  if (queue >= Material::kTransparentQueue) {
    transparent.push_back({queue, SortingDistance(bounds), std::move(draw)});
  } else {
    // By the far side, which puts the ground after everything that stands on it.
    const float farthest = 2 * list.view.DepthOf(bounds.Center()) - NearestDepth(bounds);
    // The centre's depth plus half the box's extent: a centre at 10 with its near side at 7 gives
    // 13.
    opaque.push_back({queue, farthest, std::move(draw)});
  }
}

float DrawListBuilder::NearestDepth(const Bounds& bounds) const {
  // Half the box's extent along the view direction is taken off the centre's depth. The result is
  // negative for a box that reaches far enough behind the camera.
  return list.view.DepthOf(bounds.Center()) -
         glm::dot(glm::abs(list.view.Forward()), bounds.Size() / 2.0f);
}

// Height is left out: a label just in front of an upright panel then comes after it, however far
// down the camera looks and wherever on the panel the label is.
float DrawListBuilder::SortingDistance(const Bounds& bounds) const {
  const Vector3 forward = list.view.Forward();
  const Vector3 level(forward.x, 0, forward.z);
  // The level part of a unit vector is this short within about 18 degrees of straight up or down,
  // where it would hardly tell near from far. It needs no normalizing, as one scale for all
  // entries leaves their order alone.
  const bool looksSteeply = SquaredLength(level) < 0.1f;
  return glm::dot(bounds.Center() - list.view.position, looksSteeply ? forward : level);
}

bool DrawListBuilder::IsInView(const Bounds& bounds, bool isFogged) const {
  // The near side has to be past the end of the fog, so a box that is partly clear stays. Surfaces
  // without fog are kept at any distance.
  return Reaches(worldToClip, bounds) && !(isFogged && NearestDepth(bounds) > list.sky.fogEnd);
}

}  // namespace Runtime
