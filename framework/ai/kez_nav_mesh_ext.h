#pragma once

#include <ranges>
#include <utility>

#include "framework/ai/sample_sequence.h"

/// Lazy searches for the items that stand within `maxDistance` of a navigation mesh. Each gives
/// pairs of an item and its hit. Items that are handed over by name must outlive the result.
namespace Kezmo::AI::Extensions::KezNavMeshExt {

inline constexpr float kDefaultMaxDistance = 1;

/// For Refs to scene objects, transforms or other components, in their own order.
template <std::ranges::viewable_range Items>
auto FindSamplePoints(Items&& items, float maxDistance = kDefaultMaxDistance,
                      int areaMask = Runtime::Navigation::kAllAreas) {
  return SampleSequence(std::views::all(std::forward<Items>(items)), std::nullopt, maxDistance,
                        areaMask);
}

/// For plain points, in their own order.
template <std::ranges::viewable_range Points>
auto FindSamplePositions(Points&& points, float maxDistance = kDefaultMaxDistance,
                         int areaMask = Runtime::Navigation::kAllAreas) {
  return FindSamplePoints(std::forward<Points>(points), maxDistance, areaMask);
}

/// For either, the nearest to `position` first. Equally near ones keep their order.
template <std::ranges::viewable_range Items>
auto FindSoClosestSamplePoints(Items&& items, Runtime::Vector3 position,
                               float maxDistance = kDefaultMaxDistance,
                               int areaMask = Runtime::Navigation::kAllAreas) {
  return SampleSequence(std::views::all(std::forward<Items>(items)), position, maxDistance,
                        areaMask);
}

}  // namespace Kezmo::AI::Extensions::KezNavMeshExt
