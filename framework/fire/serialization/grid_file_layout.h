/*
 * Holds the key order for both halves of a grid file. A visitor walks the first half together with
 * the grid's members, which it can read or assign, since `Grid` may be const or not. The second
 * half is a bare list of keys in an order of its own, so IsFieldOf ties them to the first half by
 * name and not by position. Both halves have 23 keys, and a key added to one needs its partner in
 * the other.
 */
#pragma once

#include <string_view>

// A grid file is one JSON object that holds every value twice: first under its property's key, then
// under its field's, which differs in the case of the first letter.
namespace Kezmo::Systems::FireSystem::Serialization::Json {

/// Calls `visit(key, value)` in the order of the first half. `meshMap` stands for the grid's own.
template <class Grid, class MeshMap, class Visit>
void ForEachProperty(Grid& grid, MeshMap& meshMap, Visit visit) {
  visit("IsFireStarted", grid.IsFireStarted);
  visit("Flammable", grid.Flammable);
  visit("BorderEmit", grid.BorderEmit);
  visit("FireSpreaded", grid.FireSpreaded);
  visit("Resolution", grid.Resolution);
  visit("HitPoint", grid.HitPoint);
  visit("LifeTime", grid.LifeTime);
  visit("MeshBurnAmount", grid.MeshBurnAmount);
  visit("Smoke", grid.Smoke);
  // The grid shows its own mapping only as const and adds meshes through CellsOfMesh, so a caller
  // that reads a file needs an object of its own to fill.
  visit("MeshToNodeMapping", meshMap);
  visit("FlammableIndexes", grid.FlammableIndexes);
  visit("FlammableIndexesHashSet", grid.FlammableIndexesHashSet);
  // The lengths follow lists such as Flammable and HitPoint, so a visitor that assigns in this
  // order can compare sizes only afterwards, as Validate does.
  visit("XLength", grid.XLength);
  visit("YLength", grid.YLength);
  visit("ZLength", grid.ZLength);
  visit("BorderIndexes", grid.BorderIndexes);
  visit("CellSize", grid.CellSize);
  visit("Maxs", grid.Maxs);
  visit("MaxsMinsDif", grid.MaxsMinsDif);
  visit("Mins", grid.Mins);
  visit("PivotPoint", grid.PivotPoint);
  visit("Positions", grid.Positions);
  visit("ReferencePoint", grid.ReferencePoint);
}

/// The second half, in its order.
inline constexpr std::string_view kFieldKeys[] = {"isFireStarted",
                                                  "referencePoint",
                                                  "resolution",
                                                  "xLength",
                                                  "yLength",
                                                  "zLength",
                                                  "mins",
                                                  "maxs",
                                                  "maxsMinsDif",
                                                  "flammable",
                                                  "flammableIndexes",
                                                  "flammableIndexesHashSet",
                                                  "hitPoint",
                                                  "lifeTime",
                                                  "smoke",
                                                  "fireSpreaded",
                                                  "borderIndexes",
                                                  "borderEmit",
                                                  "positions",
                                                  "meshBurnAmount",
                                                  "cellSize",
                                                  "pivotPoint",
                                                  "meshToNodeMapping"};

inline bool IsFieldOf(std::string_view key, std::string_view property) {
  // `XLength` becomes `xLength` by the distance between the ASCII cases, so `property` must start
  // with a capital. An empty key fails the first test and never reaches substr(1), which would
  // throw.
  return key.starts_with(property.front() - 'A' + 'a') && key.substr(1) == property.substr(1);
}

}  // namespace Kezmo::Systems::FireSystem::Serialization::Json
