#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The names of an `enum class`'s members, read from the compiler so that nobody lists them twice.
// Members are found when their value is from -1 to 32, or a single bit.
namespace Runtime {

struct EnumMember {
  std::string_view name;
  int value;
};

/// Specialise as true for an enumeration whose members are bits that combine.
template <class E>
inline constexpr bool kIsFlags = false;

namespace EnumDetail {

constexpr int kCandidateCount = 59;
constexpr int Candidate(int index) { return index < 34 ? index - 1 : 1 << (index - 28); }

template <auto Value>
constexpr const char* Signature() {
  return __PRETTY_FUNCTION__;
}

std::vector<EnumMember> NamedAmong(std::span<const char* const> signatures);
std::string ToText(int value, std::span<const EnumMember> members, bool isFlags);
std::optional<int> Parse(std::string_view text, std::span<const EnumMember> members, bool isFlags);

}  // namespace EnumDetail

/// In the order of their values.
template <class E>
std::span<const EnumMember> EnumMembers() {
  static_assert(std::is_same_v<std::underlying_type_t<E>, int>);
  static const auto members = []<int... Index>(std::integer_sequence<int, Index...>) {
    const char* const signatures[] = {
        EnumDetail::Signature<static_cast<E>(EnumDetail::Candidate(Index))>()...};
    return EnumDetail::NamedAmong(signatures);
  }
  (std::make_integer_sequence<int, EnumDetail::kCandidateCount>());
  return members;
}

/// The member's name; combined flags joined by ", "; any other value as its number.
template <class E>
std::string EnumToText(E value) {
  return EnumDetail::ToText(static_cast<int>(value), EnumMembers<E>(), kIsFlags<E>);
}

/// Reads what EnumToText writes. Names are case-sensitive.
template <class E>
std::optional<E> ParseEnum(std::string_view text) {
  const auto value = EnumDetail::Parse(text, EnumMembers<E>(), kIsFlags<E>);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace Runtime
