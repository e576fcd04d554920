#pragma once

#include <iterator>
#include <ranges>

#include "runtime/base/random.h"

namespace Kezmo::Collections::Generic::Extensions::KezIListExt {

/// Draws from a new generator of the default seed, so lists of one length all get the same order,
/// and the run's own draws stay as they were.
template <std::ranges::random_access_range List>
void Shuffle(List& source) {
  int count = static_cast<int>(std::size(source));
  if (count < 2) return;

  Runtime::RandomGenerator generator;
  const auto first = std::ranges::begin(source);
  while (count > 1) {
    const int drawn = generator.Range(0, count);
    std::iter_swap(first + drawn, first + --count);
  }
}

}  // namespace Kezmo::Collections::Generic::Extensions::KezIListExt
