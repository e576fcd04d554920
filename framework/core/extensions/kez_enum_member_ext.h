#pragma once

#include <algorithm>
#include <any>
#include <optional>
#include <vector>

#include "runtime/base/errors.h"
#include "runtime/reflect/enums.h"

namespace Kezmo::Extensions::KezEnumExt {

/// A flag is held when all of its bits are set, so a zero flag always is.
template <class E>
bool HasFlags(E source, const std::vector<E>& flags) {
  return std::ranges::all_of(flags, [source](E flag) {
    return (static_cast<int>(source) & static_cast<int>(flag)) == static_cast<int>(flag);
  });
}

template <class E>
bool HasAnyFlag(E source, const std::vector<E>& flags) {
  return std::ranges::any_of(flags, [source](E flag) { return HasFlags(source, {flag}); });
}

/// The TAttribute that is attached to a member, if any is. An enumeration attaches attributes with
/// a function beside it: `std::vector<std::any> AttributesOf(Weight member)`. Throws ArgumentError
/// for a value that names no member, and InvalidOperationError when there are two.
template <class TAttribute, class E>
std::optional<TAttribute> GetAttribute(E src) {
  const auto members = Runtime::EnumMembers<E>();
  if (std::ranges::count(members, static_cast<int>(src), &Runtime::EnumMember::value) == 0) {
    throw Runtime::ArgumentError("src", Runtime::EnumToText(src) + " is not one member");
  }

  std::optional<TAttribute> found;
  if constexpr (requires { AttributesOf(src); }) {
    for (const std::any& attribute : AttributesOf(src)) {
      const auto* match = std::any_cast<TAttribute>(&attribute);
      if (!match) continue;
      if (found) {
        throw Runtime::InvalidOperationError(Runtime::EnumToText(src) +
                                             " has that attribute twice");
      }
      found = *match;
    }
  }
  return found;
}

}  // namespace Kezmo::Extensions::KezEnumExt
