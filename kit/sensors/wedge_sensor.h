#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "runtime/flow/script.h"
#include "runtime/graphics/meshes/mesh.h"
#include "runtime/physics/collider.h"
#include "runtime/world/layers.h"
#include "runtime/world/stream.h"

namespace Kezmo::Hypercasual::Sensors {

/// A wedge-shaped field of view along its object's forward axis. A MeshRenderer on the same object
/// gets to show the wedge. Scanning allocates nothing.
class WedgeSensor : public Runtime::Script {
 public:
  using Sighting = Runtime::Ref<Runtime::SceneObject>;

  static void Describe(Runtime::TypeBuilder<WedgeSensor>& type);

  WedgeSensor();

  float Distance() const { return distance; }
  /// What the last scan saw, once for each of its colliders.
  const std::vector<Sighting>& Objects() const { return objects; }
  /// For every object in sight, on every scan.
  Runtime::Observable<Runtime::SceneObject&> OnObjectDetected() const { return detections; }

  void Scan();
  /// Near enough, within the angle whatever its height, and not hidden.
  bool IsInSight(const Runtime::SceneObject& target) const;
  /// Copies as many of the Objects on that layer as fit into `buffer`, and returns how many.
  int Filter(std::span<Sighting> buffer, std::string_view layerName) const;
  /// In the object's own space. The caller destroys it.
  Runtime::Ref<Runtime::Mesh> CreateWedgeMesh() const;

  void OnValidate() override;
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnDrawDebug() override;

 private:
  static constexpr int kMostColliders = 50;

  void ApplySettings();

  Runtime::LayerMask scanLayers;
  Runtime::LayerMask occlusionLayers;
  float scanFrequency = 30;  ///< Scans per second of game time, but at most one in a frame.
  float distance = 10;
  float angle = 30;  ///< Degrees to either side.
  float height = 1;  ///< The sight line runs at half of it.

  std::vector<Runtime::Ref<Runtime::Collider>> colliders;
  std::vector<Sighting> objects;
  double scanInterval = 0;
  double sinceScan = 0;
  Runtime::Ref<Runtime::Mesh> mesh;
  Runtime::Stream<Runtime::SceneObject&> detections;
};

}  // namespace Kezmo::Hypercasual::Sensors
