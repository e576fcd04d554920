#pragma once

#include <vector>

#include "framework/engine/drawing/kez_mesh_generator.h"
#include "framework/engine/gizmos/kez_gizmos_drawers.h"
#include "runtime/flow/script.h"
#include "runtime/graphics/renderers/mesh_renderer.h"

namespace Samples {

/// Lays a strip of boxes along the way that an object last came. Its own object is turned so that
/// its x-y plane, in which the strip is made, lies on the floor.
class Trail : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<Trail>& type);

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Runtime::Ref<Runtime::Transform> walker;
  Runtime::Ref<Kezmo::Drawing::KezMeshGenerator> generator;
  Runtime::Ref<Runtime::MeshRenderer> strip;  ///< Its mesh is overwritten.
  Runtime::Ref<Kezmo::Gizmos::KezLastPositionsLineGizmosDrawer> footsteps;  ///< Keeps the way.
};

}  // namespace Samples
