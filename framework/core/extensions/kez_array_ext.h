#pragma once

#include <iterator>
#include <ranges>

#include "runtime/base/errors.h"
#include "runtime/base/random.h"

namespace Kezmo::Extensions::KezArrayExt {

/// Throws IndexOutOfRangeError for an empty list.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> GetRandom(const List& list) {
  if (std::ranges::empty(list)) throw Runtime::IndexOutOfRangeError("There is nothing to pick");
  return std::ranges::begin(list)[Runtime::Random::Range(0, static_cast<int>(std::size(list)))];
}

}  // namespace Kezmo::Extensions::KezArrayExt
