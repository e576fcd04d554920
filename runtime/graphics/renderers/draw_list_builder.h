#pragma once

#include <span>
#include <vector>

#include "runtime/graphics/frame/draw_list.h"
#include "runtime/graphics/renderers/material.h"

namespace Runtime {

class Mesh;

/// Takes one frame's meshes and patches in any order, drops what can't be seen, and sorts and joins
/// the rest into few draw calls. A missing material stands for plain, lit white.
class DrawListBuilder {
 public:
  DrawListBuilder(Vector2 screenSize, const View& view, const Sunlight& sun, const Atmosphere& sky);

  /// For what turns towards the camera.
  const View& GetView() const { return list.view; }
  /// False when all of that box is off the screen or lost in the fog.
  bool CanSee(const Bounds& bounds) const;

  void AddMesh(const Mesh& mesh, Ref<Material> material, const MeshInstance& instance);
  /// A swarm: it is culled and sorted as one thing, and keeps its own order.
  void AddMeshes(const Mesh& mesh, Ref<Material> material, std::span<const MeshInstance> instances);
  /// Geometry that lives for a frame, such as a line's. It casts no shadow.
  void AddGeometry(Geometry geometry, const Surface& surface, Color color, int queue);
  /// Patches in the world, sorted among the transparent things as one, and in their own order.
  void AddPatches(std::span<const Patch> patches, int queue = Material::kTransparentQueue);
  /// Patches on the screen, over everything that came before.
  void AddOverlay(std::span<const Patch> patches);
  /// Lamps that stand close together shine as one. Of those, the few nearest to the camera count.
  void AddLamp(const Lamp& lamp);

  DrawList Finish() &&;

 private:
  struct Entry {
    int queue;
    float distance;
    std::variant<MeshDraw, PatchDraw> draw;
  };

  void AddShadow(const Mesh& mesh, const Bounds& bounds, MeshDraw draw);
  void Enqueue(MeshDraw draw, const Bounds& bounds, int queue);
  float NearestDepth(const Bounds& bounds) const;
  float SortingDistance(const Bounds& bounds) const;
  bool IsInView(const Bounds& bounds, bool isFogged) const;

  DrawList list;
  Matrix worldToClip;
  std::vector<Entry> opaque;
  std::vector<Entry> transparent;
};

}  // namespace Runtime
