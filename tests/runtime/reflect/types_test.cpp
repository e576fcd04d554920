/*
 * Checks how enums turn into text and back, how type descriptions find fields and bases, and how
 * the registry resolves names. The small class family is built to be awkward: it mixes an
 * interface with a described base, leaves the last class without a description, and repeats a
 * class name in another namespace.
 */
#include <gtest/gtest.h>

#include "runtime/reflect/type_registry.h"

namespace Gym::Ring {

// The values are sparse, from -1 to 1 << 30, so names can't be found by using the value as an
// index.
enum class Corner { None = -1, Red, Blue, Far = 32, Farthest = 1 << 30 };
enum class Guard { None = 0, High = 1, Low = 2 };

struct IFighter {
  virtual ~IFighter() = default;
  virtual void Punch() = 0;
};

struct Person {
  static void Describe(Runtime::TypeBuilder<Person>& type) {
    type.Field("age", &Person::age).With(Corner::Red);
  }
  int age = 0;
};

// IFighter comes first, so the Person part does not begin at the Boxer's own address, and offsets
// of inherited fields have to be shifted. Describe names Person but not IFighter, which the casts
// must find all the same.
struct Boxer : IFighter, Person {
  static void Describe(Runtime::TypeBuilder<Boxer>& type) {
    type.Base<Person>();
    type.Field("reach", &Boxer::reach);
  }
  void Punch() override {}
  float reach = 0;
};

// Inherits Describe from Boxer, written for TypeBuilder<Boxer>, and must still show both fields.
struct Champion : Boxer {};

}  // namespace Gym::Ring

namespace Gym {
struct Boxer {};
}  // namespace Gym

template <>
inline constexpr bool Runtime::kIsFlags<Gym::Ring::Guard> = true;

namespace Runtime {
namespace {

using namespace Gym::Ring;

// A value without a name is written as its number, as 7 is. For flags, 3 is 1 + 2 and becomes
// "High, Low", but 5 contains the unnamed 4, so the whole value becomes "5".
TEST(EnumsTest, ValuesReadBackFromTheirText) {
  for (auto [value, text] : {std::pair{Corner::None, "None"},
                             {Corner::Blue, "Blue"},
                             {Corner::Far, "Far"},
                             {Corner::Farthest, "Farthest"},
                             {Corner{7}, "7"}}) {
    EXPECT_EQ(EnumToText(value), text);
    EXPECT_EQ(ParseEnum<Corner>(text), value);
  }
  for (auto [value, text] :
       {std::pair{Guard{0}, "None"}, {Guard{3}, "High, Low"}, {Guard{5}, "5"}}) {
    EXPECT_EQ(EnumToText(value), text);
    EXPECT_EQ(ParseEnum<Guard>(text), value);
  }
  // Names are case-sensitive, a list is accepted only for flags, and a number must fill the whole
  // text.
  for (auto text : {"", "blue", "Red, Blue", "7x"}) EXPECT_FALSE(ParseEnum<Corner>(text)) << text;
}

TEST(TypeInfoTest, InheritedFieldsComeFirstAndFindTheirPlaceInTheWhole) {
  const TypeInfo& type = TypeOf<Champion>();
  Champion champion;
  ASSERT_EQ(type.fields.size(), 2);
  EXPECT_EQ(type.fields[0].AddressIn<int>(&champion), &champion.age);
  EXPECT_EQ(std::any_cast<Corner>(type.fields[0].attributes.at(0)), Corner::Red);
  EXPECT_EQ(type.FindField("reach")->AddressIn<float>(&champion), &champion.reach);
  // Asking for the wrong type gives null instead of a pointer that misreads the float.
  EXPECT_EQ(type.FindField("reach")->AddressIn<int>(&champion), nullptr);
}

TEST(TypeInfoTest, KnowsBasesAndInterfacesUndeclared) {
  Champion champion;
  EXPECT_TRUE(TypeOf<Champion>().IsAssignableTo(TypeOf<IFighter>()));
  EXPECT_FALSE(TypeOf<Boxer>().IsAssignableTo(TypeOf<Champion>()));
  // The cast has to move the pointer to the Person part, just as static_cast does.
  EXPECT_EQ(TypeOf<Champion>().CastTo(TypeOf<Person>(), &champion),
            static_cast<Person*>(&champion));
  EXPECT_FALSE(TypeOf<IFighter>().isClass);
}

TEST(TypeRegistryTest, ShortNameFindsTheFirstAndFullNameAny) {
  TypeRegistry types;
  types.Add<Boxer>("ring");
  // Names the ring's Boxer a second time, yet its module stays "ring" and the short name still
  // finds it.
  types.Add<Gym::Boxer, Boxer>("gym");
  EXPECT_EQ(types.Find("Boxer"), &TypeOf<Boxer>());
  EXPECT_EQ(types.Find("Gym.Boxer"), &TypeOf<Gym::Boxer>());
  EXPECT_EQ(types.Find("Champion"), nullptr);
  EXPECT_EQ(types.ModuleOf(TypeOf<Boxer>())->name, "ring");
}

}  // namespace
}  // namespace Runtime
