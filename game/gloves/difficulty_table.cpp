/*
 * Looks a level up by walking through Ranges in order, so the order of the entries decides where
 * ranges overlap and which one serves as the fallback.
 */
#include "game/gloves/difficulty_table.h"

#include "runtime/reflect/type_builder.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

void DifficultyRange::Describe(TypeBuilder<DifficultyRange>& type) {
  type.Field("Range", &DifficultyRange::Range);
  type.Field("Amount", &DifficultyRange::Amount);
}

bool DifficultyRange::IsInRange(float difficulty) const {
  // Both ends belong to the range: {1, 5} and {5, 9} both hold 5, and the earlier entry wins.
  return static_cast<float>(Range.x) <= difficulty && difficulty <= static_cast<float>(Range.y);
}

void DifficultyTable::Describe(TypeBuilder<DifficultyTable>& type) {
  type.Field("Ranges", &DifficultyTable::Ranges);
}

std::optional<DifficultyRange> DifficultyTable::GetRangeForDifficulty(float difficulty) const {
  for (const DifficultyRange& range : Ranges) {
    if (range.IsInRange(difficulty)) return range;
  }
  return std::nullopt;
}

float DifficultyTable::GetLevelForDifficulty(float difficulty) const {
  if (Ranges.empty()) return 0;
  // With {1, 5} for 1 and {6, 9} for 2, level 20 gives 2, but so does level 0, since the last
  // range also serves levels below the first.
  return static_cast<float>(GetRangeForDifficulty(difficulty).value_or(Ranges.back()).Amount);
}

}  // namespace Kezmo::Ostrane
