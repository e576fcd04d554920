/*
 * Settles conflicts between integer preferences, treating what is no integer, or none that fits an
 * int, as 0.
 */
#include "runtime/storage/merge_rules.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Runtime::MergeRules {
namespace {

std::int64_t NumberIn(const PreferenceValue& value) {
  const auto* number = std::get_if<std::int64_t>(&value);
  return number && std::in_range<int>(*number) ? *number : 0;
}

}  // namespace

PreferenceValue AddChanges(const PreferenceConflict& conflict) {
  using Limits = std::numeric_limits<int>;
  // From 100 to our 130 is +30, so their 90 becomes 120. Operands within int can't overflow 64
  // bits.
  const std::int64_t ourChange = NumberIn(conflict.ours) - NumberIn(conflict.before);
  return std::clamp<std::int64_t>(NumberIn(conflict.theirs) + ourChange, Limits::min(),
                                  Limits::max());
}

PreferenceValue KeepHighest(const PreferenceConflict& conflict) {
  return std::max(NumberIn(conflict.ours), NumberIn(conflict.theirs));
}

}  // namespace Runtime::MergeRules
