#pragma once

#include <optional>
#include <vector>

#include "runtime/base/math.h"
#include "runtime/world/asset.h"

namespace Kezmo::Ostrane {

/// The glove levels that share one material.
struct DifficultyRange {
  static void Describe(Runtime::TypeBuilder<DifficultyRange>& type);

  bool IsInRange(float difficulty) const;

  Runtime::Vector2Int Range{1, 2};  ///< The lowest and the highest level.
  int Amount = 1;                   ///< The material's number.
};

/// Maps a glove's level to the number of its material.
class DifficultyTable : public Runtime::Asset {
 public:
  static void Describe(Runtime::TypeBuilder<DifficultyTable>& type);

  /// The first range that holds that level.
  std::optional<DifficultyRange> GetRangeForDifficulty(float difficulty) const;
  /// The amount of that range, else of the last one; 0 when there are no ranges.
  float GetLevelForDifficulty(float difficulty) const;

  std::vector<DifficultyRange> Ranges;
};

}  // namespace Kezmo::Ostrane
