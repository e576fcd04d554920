#pragma once

#include <memory>
#include <vector>

#include "runtime/graphics/frame/geometry.h"
#include "runtime/graphics/meshes/mesh_part.h"
#include "runtime/world/asset.h"

namespace Runtime {

/// Triangles as an asset: those of its recipe, built when they are first asked for, or those that
/// code has set. Changing the recipe after that has no effect.
class Mesh : public Asset, public MeshPart {
 public:
  /// Counting every copy of every part and of the meshes that it uses.
  static constexpr std::int64_t kMostVertices = 1'000'000;

  static void Describe(TypeBuilder<Mesh>& type);
  void OnValidate() override;

  const std::vector<Vector3>& Vertices() const { return GetGeometry()->vertices; }
  /// Three vertex indices each, clockwise as seen from outside.
  const std::vector<int>& Triangles() const { return GetGeometry()->triangles; }
  Bounds GetBounds() const { return GetGeometry()->bounds; }

  /// Never null, and never changed: setting another geometry leaves this one to its holders.
  const std::shared_ptr<const Geometry>& GetGeometry(Detail detail = Detail::Fine) const;
  /// Works out the bounds, and the normals when there are none. Throws ArgumentError for an index
  /// without a vertex and for a list of the wrong length.
  void SetGeometry(Geometry geometry);

 private:
  mutable std::shared_ptr<const Geometry> fine;
  mutable std::shared_ptr<const Geometry> coarse;
};

}  // namespace Runtime
