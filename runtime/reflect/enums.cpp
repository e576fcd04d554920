/*
 * Builds a table of an enumeration's names from compiler signatures, one for each candidate value,
 * then turns values into text and back by searching it. The names are views into those signatures,
 * so the signatures have to outlive the table. For flags, a value is taken apart or put together
 * member by member.
 */
#include "runtime/reflect/enums.h"

#include <algorithm>
#include <charconv>

namespace Runtime::EnumDetail {

std::vector<EnumMember> NamedAmong(std::span<const char* const> signatures) {
  std::vector<EnumMember> members;
  for (int index = 0; index < kCandidateCount; ++index) {
    // A member ends in "Enum::Name]", a value without one in "(Enum)7]" or " 7]".
    std::string_view name = signatures[index];
    name.remove_suffix(1);
    const std::size_t separator = name.find_last_of(":) ");
    if (name[separator] == ':') members.push_back({name.substr(separator + 1), Candidate(index)});
  }
  return members;
}

std::string ToText(int value, std::span<const EnumMember> members, bool isFlags) {
  const auto member = std::ranges::find(members, value, &EnumMember::value);
  if (member != members.end()) return std::string(member->name);

  std::string names;
  int unnamed = value;
  // Goes from the highest value down and puts each name in front, so 5 with A = 1 and C = 4
  // becomes "A, C". If a bit stays unnamed, the whole value is written as a number.
  for (auto flag = members.rbegin(); isFlags && flag != members.rend(); ++flag) {
    if (flag->value == 0 || (unnamed & flag->value) != flag->value) continue;
    unnamed &= ~flag->value;
    names.insert(0, std::string(flag->name) + (names.empty() ? "" : ", "));
  }
  return unnamed == 0 && !names.empty() ? names : std::to_string(value);
}

std::optional<int> Parse(std::string_view text, std::span<const EnumMember> members, bool isFlags) {
  const char* end = text.data() + text.size();
  int value = 0;
  const auto number = std::from_chars(text.data(), end, value);
  if (number.ec == std::errc() && number.ptr == end) return value;

  // Starts again from 0, since from_chars has already stored the 3 of a text such as "3D".
  for (value = 0;;) {
    const std::size_t comma = isFlags ? text.find(',') : text.npos;
    std::string_view name = text.substr(0, comma);
    while (name.starts_with(' ')) name.remove_prefix(1);

    const auto member = std::ranges::find(members, name, &EnumMember::name);
    if (member == members.end()) return std::nullopt;
    value |= member->value;
    if (comma == text.npos) return value;
    text.remove_prefix(comma + 1);
  }
}

}  // namespace Runtime::EnumDetail
