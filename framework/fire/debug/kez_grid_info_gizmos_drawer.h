#pragma once

#include <functional>
#include <memory>

#include "framework/engine/gizmos/kez_gizmos_drawer_base.h"
#include "framework/fire/model/kez_grid_info.h"
#include "runtime/base/color.h"

namespace Kezmo::Systems::FireSystem::Gizmos {

/// Shows the grid of the fire creator on its object, in the first of its modes that is on.
class KezGridInfoGizmosDrawer : public Kezmo::Gizmos::KezGizmosDrawerBase {
 public:
  static void Describe(Runtime::TypeBuilder<KezGridInfoGizmosDrawer>& type);

  void OnGizmos() override;

  /// Null until the creator has one.
  const std::shared_ptr<Model::KezGridInfo>& Grid();
  /// A box of a cell's size around that point of the world.
  void DrawNode(Runtime::Vector3 position, Runtime::Color color, bool drawFilled);

  bool isDrawBorders = false;
  bool isDrawFlammables = false;
  bool isDrawSpreadMap = false;
  bool isDrawAllSpreadMap = false;  ///< The spread map also shows what is far from any fire.

 private:
  void DrawCell(int index, Runtime::Color color, bool drawFilled);
  void DrawAllCells(const std::function<bool(int)>& isHighlighted);
  void DrawSpreadMap();

  std::shared_ptr<Model::KezGridInfo> grid;
};

}  // namespace Kezmo::Systems::FireSystem::Gizmos
