/*
 * Draws the fire grid as boxes in the world while the application is playing, to show its borders,
 * its flammable cells or the spread of the fire. OnGizmos picks the first mode that is on, and
 * draws nothing until Grid() has got a grid from the creator. The border and flammable modes share
 * DrawAllCells, each with a test of its own, while the spread map colours cells by their hit
 * points.
 */
#include "framework/fire/debug/kez_grid_info_gizmos_drawer.h"

#include <algorithm>

#include "framework/fire/kez_fire_creator.h"
#include "runtime/graphics/debug_shapes.h"
#include "runtime/world/application.h"

namespace Kezmo::Systems::FireSystem::Gizmos {

using namespace Runtime;

namespace {

constexpr float debugMaxHitpoint = -30;
constexpr Color kYellow{1, 235 / 255.0f, 4 / 255.0f};

/// From yellow at 0 hit points to red at the hottest.
Color HeatColor(float hitPoint) {
  // Hit points go down as a cell heats up. At -15 the mildness is 0.5 and the green halves to
  // about 0.46; from -30 down it is 0, which leaves pure red.
  const float mildness = 1 - std::clamp(hitPoint / debugMaxHitpoint, 0.0f, 1.0f);
  return {1, kYellow.g * mildness, kYellow.b * mildness};
}

bool IsOnEdge(const KezGridInfo& grid, int index) {
  const Vector3Int cell = grid.GetDimensionIndexes(index);
  return grid.CheckEdgeXAxis(index, cell.x) || grid.CheckEdgeYAxis(index, cell.y) ||
         grid.CheckEdgeZAxis(index, cell.z, cell.y);
}

}  // namespace

void KezGridInfoGizmosDrawer::Describe(TypeBuilder<KezGridInfoGizmosDrawer>& type) {
  type.Base<KezGizmosDrawerBase>();
  type.Field("isDrawBorders", &KezGridInfoGizmosDrawer::isDrawBorders);
  type.Field("isDrawFlammables", &KezGridInfoGizmosDrawer::isDrawFlammables);
  type.Field("isDrawSpreadMap", &KezGridInfoGizmosDrawer::isDrawSpreadMap);
  type.Field("isDrawAllSpreadMap", &KezGridInfoGizmosDrawer::isDrawAllSpreadMap);
}

void KezGridInfoGizmosDrawer::OnGizmos() {
  if (!Application::Current().IsPlaying() || !Grid()) return;
  if (isDrawBorders) {
    DrawAllCells([this](int index) { return IsOnEdge(*grid, index); });
  } else if (isDrawFlammables) {
    DrawAllCells([this](int index) -> bool { return grid->Flammable[index]; });
  } else if (isDrawSpreadMap) {
    DrawSpreadMap();
  }
}

const std::shared_ptr<KezGridInfo>& KezGridInfoGizmosDrawer::Grid() {
  // Asks again on each call until the creator has a grid, then keeps that one.
  if (!grid) grid = Find<KezFireCreator>()->Grid;
  return grid;
}

void KezGridInfoGizmosDrawer::DrawNode(Vector3 position, Color color, bool drawFilled) {
  if (!Grid()) return;
  if (drawFilled) DebugShapes::Box(position, grid->CellSize, color);
  DebugShapes::WireBox(position, grid->CellSize, color);
}

void KezGridInfoGizmosDrawer::DrawCell(int index, Color color, bool drawFilled) {
  // Cached positions are relative to the object, so its position is added.
  DrawNode(grid->GetCachedPositionAt(index) + GetTransform().Position(), color, drawFilled);
}

void KezGridInfoGizmosDrawer::DrawAllCells(const std::function<bool(int)>& isHighlighted) {
  for (int index = 0; index < grid->CellCount(); ++index) {
    if (!isHighlighted(index)) DrawCell(index, Colors::kWhite, /*drawFilled=*/false);
  }
  // Last, so that they lie over the rest.
  for (int index = 0; index < grid->CellCount(); ++index) {
    if (isHighlighted(index)) DrawCell(index, Colors::kRed, /*drawFilled=*/true);
  }
}

void KezGridInfoGizmosDrawer::DrawSpreadMap() {
  // Marks what is drawn, so that yellow doesn't cover a burning cell drawn before it. A burning
  // cell is drawn without asking, over the yellow that an earlier neighbour may have left.
  std::vector<bool> isDrawn(grid->CellCount());
  const auto draw = [&](int index, Color color, bool drawFilled) {
    DrawCell(index, color, drawFilled);
    isDrawn[index] = true;
  };
  for (const int index : grid->FlammableIndexes) {
    if (const float hitPoint = grid->HitPoint[index]; hitPoint < 0) {
      draw(index, HeatColor(hitPoint), /*drawFilled=*/true);
      grid->ForEachAround(index, 1, [&](int neighbour, Vector3Int) {
        if (!isDrawn[neighbour]) draw(neighbour, kYellow, /*drawFilled=*/true);
      });
    } else if (isDrawAllSpreadMap && !isDrawn[index]) {
      draw(index, Colors::kGreen, /*drawFilled=*/false);
    }
  }
}

}  // namespace Kezmo::Systems::FireSystem::Gizmos
