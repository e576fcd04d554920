#pragma once

#include <memory>
#include <span>

#include "runtime/world/component.h"

namespace Runtime {

class NavigationMesh;

/// Who walks on a surface, and how finely it is worked out. Lengths are in world units.
struct NavigationSettings {
  static void Describe(TypeBuilder<NavigationSettings>& type);

  /// Throws ArgumentOutOfRangeError for values that give no mesh.
  void Validate() const;

  float agentRadius = 0.5f;  ///< How far the mesh keeps from walls and edges.
  float agentHeight = 2;
  float stepHeight = 0.4f;
  float maxSlope = 45;  ///< Degrees.
  float cellSize = 0.125f;
};

/// Where one can walk among the MeshRenderers on and below its object: put the floor and the walls
/// there, and whatever moves elsewhere. Each mesh counts as solid from its underside to its top.
///
/// It is built once each time that it is enabled, at its first frame or for an earlier query.
class NavigationSurface final : public Component {
 public:
  static void Describe(TypeBuilder<NavigationSurface>& type);

  /// In the order of their enabling.
  static std::span<NavigationSurface* const> Running();

  NavigationSurface();
  ~NavigationSurface() override;

  NavigationSettings settings;

  /// Null when there is nowhere to walk, or when building it failed, which is logged.
  NavigationMesh* GetMesh();

  void OnValidate() override { settings.Validate(); }
  void OnEnable() override;
  void OnFirstFrame() override { GetMesh(); }
  void OnDisable() override;
  void OnDrawDebugSelected() override;

 private:
  std::unique_ptr<NavigationMesh> mesh;
  bool isBuilt = false;
};

}  // namespace Runtime
