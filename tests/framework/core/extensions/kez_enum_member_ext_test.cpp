/*
 * Checks flag tests on an enum and the lookup of attributes attached to its members.
 */
#include "framework/core/extensions/kez_enum_member_ext.h"

#include <gtest/gtest.h>

namespace Kezmo::Extensions::KezEnumExt {
namespace {

enum class Punch { None = 0, Jab = 1, Hook = 2, Combo = 3, Uppercut = 4 };

struct Damage {
  int points;
};

// Jab lists a text before its Damage, so the lookup has to pass over other types.
std::vector<std::any> AttributesOf(Punch member) {
  if (member == Punch::Jab) return {"quick", Damage{1}};
  if (member == Punch::Combo) return {Damage{1}, Damage{2}};
  return {};
}

TEST(KezEnumMemberExtTest, FlagIsHeldWhenAllItsBitsAre) {
  using enum Punch;
  struct Row {
    std::vector<Punch> flags;
    bool all, any;
  };
  // The value 5 has the bits of Jab and Uppercut. Combo, 1 + 2, shares only the Jab bit and so is
  // not held, while None needs no bits and is. An empty list satisfies all but not any.
  for (const Row& row : {Row{{}, true, false},
                         {{None}, true, true},
                         {{Jab, Uppercut}, true, true},
                         {{Hook, Uppercut}, false, true},
                         {{Hook, Combo}, false, false}}) {
    EXPECT_EQ(HasFlags(Punch{5}, row.flags), row.all) << ::testing::PrintToString(row.flags);
    EXPECT_EQ(HasAnyFlag(Punch{5}, row.flags), row.any) << ::testing::PrintToString(row.flags);
  }
}

TEST(KezEnumMemberExtTest, AttributeIsTheOnlyOneOfItsTypeOnOneMember) {
  EXPECT_EQ(GetAttribute<Damage>(Punch::Jab).value().points, 1);
  EXPECT_FALSE(GetAttribute<Damage>(Punch::Hook));
  // Two attributes of one type are ambiguous, and 5 names no single member.
  EXPECT_THROW(GetAttribute<Damage>(Punch::Combo), Runtime::InvalidOperationError);
  EXPECT_THROW(GetAttribute<Damage>(Punch{5}), Runtime::ArgumentError);
}

}  // namespace
}  // namespace Kezmo::Extensions::KezEnumExt
