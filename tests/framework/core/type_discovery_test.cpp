/*
 * Looks types up by parent, name, namespace and module in a registry that the fixture fills with a
 * small family of animals. The results are sequences that do their work when they are walked, and
 * some lookups also have a cached form. Adding one more type in the middle of a test shows which
 * results follow the registry and which stay as they were.
 */
#include "framework/core/discovery/kez_type_ext.h"
#include "framework/core/discovery/kez_type_util.h"
#include "runtime/base/errors.h"
#include "tests/support/application_test.h"

namespace Zoo {

struct IAnimal {
  virtual ~IAnimal() = default;
  virtual void Eat() = 0;
};
struct IPet : IAnimal {};
struct Mammal : IPet {};
struct Cat : Mammal {
  void Eat() override {}
};
struct Cage {};

}  // namespace Zoo

namespace Zoology {
// Shares its short name with Zoo::Cat, and its namespace begins with the letters of Zoo, so loose
// matching of either would show.
struct Cat : Zoo::Cat {};
}  // namespace Zoology

namespace Kezmo::Utils::KezTypeUtil {
namespace {

using namespace Runtime;
using namespace Zoo;
using namespace Extensions::KezTypeExt;
using ::testing::ElementsAre;

std::vector<std::string> Names(const TypeSequence& types) {
  return types.Map(&TypeInfo::fullName).ToVector();
}

class TypeDiscoveryTest : public Testing::ApplicationTest {
  void RegisterTypes(TypeRegistry& types) override {
    // Two modules, so that a search limited to the module of IPet cannot see the classes.
    types.Add<IAnimal, IPet>("interfaces");
    types.Add<Mammal, Cat, Cage>("animals");
  }

 protected:
  void AddLateType() { application->Types().Add<Zoology::Cat>("late"); }
};

TEST_F(TypeDiscoveryTest, ChildrenAreFoundAtEveryDepthWhenTheyAreWalked) {
  const TypeSequence animals = GetChildrenTypes<IAnimal>();
  EXPECT_THAT(Names(animals), ElementsAre("Zoo.IPet", "Zoo.Mammal", "Zoo.Cat"));
  EXPECT_THAT(GetFilteredTypeList<IAnimal>().ToVector(), ElementsAre("IPet", "Mammal", "Cat"));
  // Mammal is abstract, since it leaves Eat undefined, but it still counts as a class; IPet does
  // not.
  EXPECT_THAT(GetFilteredClassList<IAnimal>().ToVector(), ElementsAre("Mammal", "Cat"));
  AddLateType();
  // The sequence was made before the late type was added and finds it anyway, because it reads the
  // registry again on each walk.
  EXPECT_EQ(Names(animals).back(), "Zoology.Cat");
  EXPECT_THAT(GetFilteredClassListFull<Mammal>().ToVector(), ElementsAre("Zoo.Cat", "Zoology.Cat"));

  TypeRegistry domain;
  domain.Add<Cage, Cat>("other");
  EXPECT_THAT(GetTypesAsString<IPet>(domain).ToVector(), ElementsAre("Zoo.Cat"));
}

TEST_F(TypeDiscoveryTest, LookupsMatchExactlyAndTheCachedOnesMissLateTypes) {
  EXPECT_EQ(GetTypeWithNameCached("Cat"), &TypeOf<Cat>());
  AddLateType();
  // Two types are now called Cat, and the one registered first is returned.
  EXPECT_EQ(GetTypeWithName("Cat"), &TypeOf<Cat>());
  EXPECT_EQ(GetType("Zoology.Cat"), &TypeOf<Zoology::Cat>());
  // Cached lookups answer from the types known before AddLateType, so they miss what the uncached
  // call above finds.
  EXPECT_EQ(GetTypeCached("Zoology.Cat"), nullptr);
  EXPECT_EQ(GetType("Cat"), nullptr);
  EXPECT_EQ(GetTypeWithName("Zoo.Cat"), nullptr);
  // Namespaces match by their beginning: the five types of Zoo and the one in Zoology make 6. The
  // cached call still gives 5.
  EXPECT_EQ(Names(GetTypesUnderNamespace(TypeOf<Cage>())).size(), 6u);
  EXPECT_EQ(Names(GetTypesUnderNamespaceCached("Zoo")).size(), 5u);
  const TypeSequence ofNoNamespace = GetTypesUnderNamespace(TypeOf<int>());
  // The missing namespace is noticed only here, when the sequence is walked, and not in the call
  // that made it.
  EXPECT_THROW(ofNoNamespace.ToVector(), ArgumentNullError);
}

TEST_F(TypeDiscoveryTest, SubclassesStayInTheirModuleAndInterfacesHaveNone) {
  AddLateType();
  EXPECT_TRUE(IsTypeOrSubclassOf(TypeOf<IPet>(), TypeOf<IPet>()));
  EXPECT_TRUE(IsTypeOrSubclassOf(TypeOf<Zoology::Cat>(), TypeOf<Mammal>()));
  // An interface counts when compared with itself, as above, but implementing it does not make a
  // class its subclass.
  EXPECT_FALSE(IsTypeOrSubclassOf(TypeOf<Cat>(), TypeOf<IPet>()));
  // Cage is unrelated to Mammal but lies in the same module, and that is what this call goes by;
  // the next one also asks for descent.
  EXPECT_THAT(Names(GetConcreteTypes(TypeOf<Mammal>())), ElementsAre("Zoo.Cat", "Zoo.Cage"));
  EXPECT_THAT(Names(GetConcreteTypesSubclassOf(TypeOf<Mammal>())), ElementsAre("Zoo.Cat"));
  EXPECT_THAT(Names(GetConcreteTypes(TypeOf<IPet>())), ElementsAre());
}

}  // namespace
}  // namespace Kezmo::Utils::KezTypeUtil
