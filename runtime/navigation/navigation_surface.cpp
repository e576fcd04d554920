/*
 * Bakes and keeps the navigation mesh of one object tree, and lists the running surfaces in a
 * store that belongs to the run. Enabling only adds a surface to that list; the first GetMesh()
 * gathers world-space triangles from the renderers and bakes them. Disabling drops the mesh, so
 * the next enabling reads the scene afresh.
 */
#include "runtime/navigation/navigation_surface.h"

#include <utility>
#include <vector>

#include "runtime/base/errors.h"
#include "runtime/graphics/debug_shapes.h"
#include "runtime/graphics/renderers/mesh_renderer.h"
#include "runtime/navigation/mesh_baker.h"
#include "runtime/navigation/navigation_area.h"
#include "runtime/world/owner.h"
#include "runtime/world/scene_object.h"

namespace Runtime {
namespace {

constexpr Color kOutlineColor{0, 0.6f, 1, 1};

struct RunningSurfaces {
  std::vector<NavigationSurface*> list;
};

void Require(bool holds, const char* parameter, const char* message) {
  if (!holds) throw ArgumentOutOfRangeError(parameter, message);
}

std::vector<Terrain> TerrainWithin(const SceneObject& root) {
  std::vector<Terrain> terrain;
  for (const Ref<MeshRenderer>& renderer : root.FindAllInChildren<MeshRenderer>()) {
    const Ref<Mesh> mesh = renderer->GetMesh();
    if (!mesh || mesh->Triangles().empty()) continue;

    Terrain& piece = terrain.emplace_back();
    const std::vector<Vector3>& vertices = mesh->Vertices();
    for (const int index : mesh->Triangles()) {
      piece.corners.push_back(renderer->GetTransform().PointToWorld(vertices[index]));
    }
    // Without an area component the piece keeps its default, area 0. One that isn't walkable
    // leaves it with no area, so that it only blocks.
    if (const Ref<NavigationArea> area = renderer->GetObject().FindInParents<NavigationArea>()) {
      piece.area = area->isWalkable ? std::optional(area->Area()) : std::nullopt;
    }
  }
  return terrain;
}

}  // namespace

void NavigationSettings::Describe(TypeBuilder<NavigationSettings>& type) {
  type.Field("agentRadius", &NavigationSettings::agentRadius);
  type.Field("agentHeight", &NavigationSettings::agentHeight);
  type.Field("stepHeight", &NavigationSettings::stepHeight);
  type.Field("maxSlope", &NavigationSettings::maxSlope);
  type.Field("cellSize", &NavigationSettings::cellSize);
}

void NavigationSettings::Validate() const {
  // The cell size comes first because the next two limits scale with it: at 0.125, the radius and
  // the height may be at most 12.5. Each test says what must hold, so NaN fails it.
  Require(cellSize >= 0.01f && cellSize <= 10, "cellSize", "A cell measures from 0.01 to 10");
  Require(agentRadius >= 0 && agentRadius <= 100 * cellSize, "agentRadius",
          "The radius must be from 0 to 100 cells");
  Require(agentHeight > 0 && agentHeight <= 100 * cellSize, "agentHeight",
          "The height must be above 0 and at most 100 cells");
  Require(stepHeight >= 0 && stepHeight < agentHeight, "stepHeight",
          "A step must be lower than the agent, and not negative");
  Require(maxSlope >= 0 && maxSlope < 90, "maxSlope", "A slope is from 0 to under 90 degrees");
}

void NavigationSurface::Describe(TypeBuilder<NavigationSurface>& type) {
  type.Field("settings", &NavigationSurface::settings);
}

std::span<NavigationSurface* const> NavigationSurface::Running() {
  return Run::Get<RunningSurfaces>().list;
}

NavigationSurface::NavigationSurface() = default;
NavigationSurface::~NavigationSurface() = default;

NavigationMesh* NavigationSurface::GetMesh() {
  // The flag is set before the bake, so a failed or empty one isn't tried again for each query
  // until the surface is enabled anew.
  if (!std::exchange(isBuilt, true)) {
    Owner(this).Guard([this] { mesh = BakeNavigationMesh(TerrainWithin(GetObject()), settings); });
  }
  return mesh.get();
}

void NavigationSurface::OnEnable() { Run::Get<RunningSurfaces>().list.push_back(this); }

void NavigationSurface::OnDisable() {
  std::erase(Run::Get<RunningSurfaces>().list, this);
  mesh.reset();
  isBuilt = false;
}

void NavigationSurface::OnDrawDebugSelected() {
  // Reads the field and not GetMesh(), so that drawing doesn't start a bake.
  if (!mesh) return;
  for (const auto& [from, to] : mesh->Outline()) DebugShapes::Line(from, to, kOutlineColor);
}

}  // namespace Runtime
