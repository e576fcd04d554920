/*
 * Writes JSON files into a content folder and checks how they become scenes, templates and assets.
 * The tests cover the layering of overrides on templates, the resolving of references by path, the
 * copying of objects into the world, and the errors that faulty files give. Most tests build on
 * the Gate template and the Gold price from SetUp, whose signs point at each other, so that a
 * reference leading to the wrong object shows up. Failure tests also check that nothing half built
 * stays behind.
 */
#include "runtime/world/scenes.h"
#include "tests/runtime/world/world_test.h"
#include "tests/support/vector_matchers.h"

namespace Runtime {
namespace {

using namespace ::testing;
using Testing::IsAt;

class ContentTest : public WorldTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, before content is written.
    WorldTest::SetUp();
    WriteContent("prices/Gold", R"({"type": "Price", "coins": 50})");
    WriteContent("templates/Gate", R"({
      "position": [0, 1, 0],
      "components": {"Sign": {"number": 1, "look": {"size": 2, "color": "#FF0000"},
                              "other": "Post", "targets": ["/", "/Post"], "price": "@prices/Gold"}},
      "children": [{"name": "Post", "components": {"Sign": {"other": ".."}}}]})");
  }
};

// Three layers meet here: Gate, WideGate built on it, and the overrides in the scene. The number 1
// and the red colour come from Gate, the side and scale from WideGate, and the size 5 from the
// scene, which changes one field of look and leaves the other alone.
TEST_F(ContentTest, InstanceOverridesOnlyWhatItNames) {
  WriteContent("templates/WideGate", R"({"template": "@templates/Gate", "scale": 3,
                                         "components": {"Sign": {"side": "Right"}}})");
  Play(R"([{"components": {"Sign": {"look": {"size": 5}}, "Sign#2": {"other": "/Gate/Post"}},
            "template": "@templates/WideGate",
            "overrides": {"Post": {"components": {"Sign": {"number": 7, "other": "..:Sign#2"}}}}},
           {"template": "@templates/Gate"}])");

  const auto wide = On<Sign>("WideGate"), plain = On<Sign>("Gate");
  EXPECT_EQ(wide->number, 1);
  EXPECT_EQ(wide->side, Sign::Side::Right);
  EXPECT_EQ(wide->look.size, 5);
  EXPECT_EQ(wide->look.color, Colors::kRed);
  EXPECT_THAT(wide->GetTransform().LocalScale(), IsAt(3, 3, 3));
  EXPECT_EQ(wide->targets.at(0), wide->GetObject());
  EXPECT_EQ(wide->other->number, 7);
  // Follows the chain from the sign on Post to Sign#2 of the wide gate, and from there by the path
  // "/Gate/Post" to the post of the other gate. That path is resolved in the scene, whereas a "/"
  // inside a template means the root of the instance.
  EXPECT_EQ(wide->other->other->other, plain->other);
  EXPECT_EQ(plain->look.size, 2);
  EXPECT_EQ(plain->price, wide->price);
}

// The witness stands before the gate in the scene, so its Create hook sees the price only if
// fields and references are filled in for all objects before the first hook runs.
TEST_F(ContentTest, EveryObjectHasItsFieldsAtTheFirstOnCreate) {
  int seen = 0;
  When("First.Create", [&](Witness&) { seen = World::FindAny<Sign>()->price->coins; });
  Play(R"([{"name": "First", "components": {"Witness": {}}}, {"template": "@templates/Gate"}])");
  EXPECT_EQ(seen, 50);
}

TEST_F(ContentTest, ReferencesInsideACopyPointIntoTheCopy) {
  const auto original = Assets::Load<Sign>("templates/Gate");
  // Sign does not offer hits as a field for content, so the copy must start at 0 and not take over
  // the 9.
  original->hits = 9;
  // A loaded template is not part of the world, and even a search that includes inactive objects
  // misses it.
  EXPECT_FALSE(World::FindAny<Sign>(Inactive::Included));

  const auto copy = World::Spawn(original, {4, 0, 0});
  EXPECT_NE(copy->other, original->other);
  EXPECT_EQ(copy->other->other, copy);
  EXPECT_THAT(copy->targets, ElementsAre(Ref(copy->GetObject()), Ref(copy->other->GetObject())));
  EXPECT_EQ(copy->price, original->price);
  EXPECT_EQ(copy->look.size, 2);
  EXPECT_EQ(copy->hits, 0);
  // The spawn position replaces the template's own (0, 1, 0), and Post, which has no offset,
  // follows its parent there.
  EXPECT_THAT(copy->other->GetTransform().Position(), IsAt(4, 0, 0));

  // Copies Post alone. Its reference to the parent leads out of what is copied, so it keeps
  // pointing at the same object.
  EXPECT_EQ(World::Spawn(copy->other)->other, copy) << "what lies outside is shared";
}

TEST_F(ContentTest, TemplateCannotBeDestroyedOrMixedWithTheWorld) {
  const auto gate = Assets::Load<Transform>("templates/Gate");
  EXPECT_THROW(gate->GetObject().Destroy(), InvalidOperationError);
  EXPECT_THROW(gate->SetParent(World::CreateObject("A")->GetTransform()), InvalidOperationError);
  EXPECT_THROW(World::Spawn(gate, {.parent = gate}), InvalidOperationError);
}

// The copy fails halfway, when the setter of size throws. The count is taken after the original is
// made, so an object left over from the copy would raise it.
TEST_F(ContentTest, FailedCopyLeavesNothingBehind) {
  struct Fussy : Component {
    static void Describe(TypeBuilder<Fussy>& type) {
      type.Property(
          "size", [](const Fussy&) { return 1; }, [](Fussy&, int) { throw Error("no"); });
    }
  };
  const auto original = Make<Fussy>();
  const int objects = ObjectTable::Count();
  EXPECT_THROW(World::Spawn(original), Error);
  EXPECT_EQ(ObjectTable::Count(), objects);
}

// Each case puts one faulty object into a scene and loads it over a running good one. The error
// must name the place, the old scene must live on, and no hook of the new scene may run.
TEST_F(ContentTest, FaultyFileIsNamedWithThePlaceAndNothingOfTheSceneIsBuilt) {
  WriteContent("templates/Egg", R"({"children": [{"template": "@templates/Hen"}]})");
  WriteContent("templates/Hen", R"({"template": "@templates/Egg"})");
  WriteContent("prices/Bad", R"({"type": "Price", "next": {"coins": 1}, "coins": "many"})");
  const auto sign = [](std::string fields) {
    return R"({"components": {"Sign": )" + fields + "}}";
  };
  // The faulty object is the second in the list, after New, hence index 1.
  const std::string at = "scenes/Bad.json at objects[1]";
  const std::string atSign = at + ".components.Sign";

  // Some rows depend on more than the wrong value. Sign#2 is written before Sign and fails
  // although both are present. The loop of Egg and Hen is reported in Hen.json, where it closes.
  // In prices/Bad a nested price is read first, and the message must still name the outer coins.
  const std::pair<std::string, std::string> cases[] = {
      {"{", "scenes/Bad.json: parse error at line 1"},
      {"5", at + ": expected an object"},
      {R"({"colour": 1})", at + ".colour: an object has no"},
      {R"({"position": [1, 2]})", at + ".position: expected 3 numbers"},
      {R"({"layer": "Lava"})", at + ".layer: settings.json names no layer"},
      {R"({"components": {"Sing": {}}})", at + ".components.Sing: there is no type"},
      {R"({"components": {"Price": {}}})", at + ".components.Price: Price is not a component"},
      {R"({"components": {"Sign#2": {}, "Sign": {}}})", atSign + "#2: there is no Sign#1"},
      {R"({"overrides": {"Arm": {}}})", at + ".overrides.Arm: there is no object"},
      {R"({"template": "@templates/None"})", at + ".template: there is no file"},
      {R"({"template": "@../secret"})", at + ".template: \"../secret.json\" leads out"},
      {R"({"template": "@templates/Egg"})", "Hen.json at template: the template templates/Egg"},
      {sign(R"({"numbr": 1})"), atSign + ".numbr: Sign has no field"},
      {sign(R"({"hits": 1})"), atSign + ".hits: Sign has no field"},
      {sign(R"({"number": 1.5})"), atSign + ".number: expected a whole number"},
      {sign(R"({"number": -1})"), atSign + ": the number is negative"},
      {sign(R"({"side": "Up"})"), atSign + ".side: \"Up\" is not one of Left, Right"},
      {sign(R"({"look": {"color": "red"}})"), atSign + ".look.color: expected a colour"},
      {sign(R"({"targets": [".", "Arm"]})"), atSign + ".targets[1]: there is no object"},
      {sign(R"({"other": "/New"})"), atSign + ".other: \"New\" has no such Sign"},
      {sign(R"({"other": "../.."})"), atSign + ".other: the path leads out"},
      {sign(R"({"other": {}})"), atSign + ".other: Sign is not an asset"},
      {sign(R"({"price": "@prices/Bad"})"), "prices/Bad.json at coins: expected a whole number"},
  };
  AddScene("Good", R"([{"name": "Old"}])");
  // Registers the scene once; the loop then overwrites its file for each case.
  AddScene("Bad", "[]");
  for (const auto& [object, message] : cases) {
    WriteContent("scenes/Bad", R"({"objects": [{"name": "New", "components": {"Witness": {}}}, )" +
                                   object + "]}");
    // A new run for each case, stepped once so that Old exists before the objects are counted.
    Launch("Good");
    Step();
    const int objects = ObjectTable::Count();
    Scenes::Load("Bad");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message)));
    EXPECT_TRUE(World::FindObject("Old")) << object;
    EXPECT_EQ(ObjectTable::Count(), objects) << object;
    // An empty diary shows that the witness on New was not even created, although its own entry is
    // valid.
    EXPECT_EQ(TakeDiary(), "") << object;
  }
}

// A and B refer to each other and load as a pair. C is faulty and D depends on it, so neither may
// remain loaded, whichever is asked for first.
TEST_F(ContentTest, AssetsMayReferToOneAnotherButFailTogether) {
  WriteContent("A", R"({"type": "Price", "next": "@B"})");
  WriteContent("B", R"({"type": "Price", "next": "@A"})");
  WriteContent("C", R"({"type": "Price", "next": "@D", "coins": []})");
  WriteContent("D", R"({"type": "Price", "next": "@C"})");
  const auto a = Assets::Load<Price>("A");
  EXPECT_EQ(a->next->next, a);
  EXPECT_THROW(Assets::Load<Price>("C"), JsonError);
  EXPECT_THROW(Assets::Load<Price>("D"), JsonError);
  EXPECT_THAT(Assets::Loaded<Price>(), ElementsAre(a, a->next));
  EXPECT_THROW(Assets::Load<Price>("E"), FileError);
  EXPECT_THROW(Assets::Load<Sign>("A"), InvalidCastError);
}

// Loading the gate first brings in Gold through its price, so an identifier that depended on the
// order of loading would differ. The expected number is fixed, so a change in how identifiers are
// derived fails here.
TEST_F(ContentTest, AssetIdentifierDependsOnItsPathAlone) {
  Assets::Load<Sign>("templates/Gate");
  EXPECT_EQ(Assets::Load<Price>("prices/Gold")->InstanceId(), 1284284822);
}

TEST_F(ContentTest, ResourcesAreFoundByPathAndByFolder) {
  WriteContent("resources/Shop/Z", R"({"type": "Price"})");
  WriteContent("resources/Shop/Deep/A", R"({"type": "Price"})");
  WriteContent("resources/Shop/Gate", R"({"template": "@templates/Gate"})");
  // Subfolders are searched too and the result is ordered by path, which puts Deep/A before Z. The
  // gate in the same folder is passed over, as it holds no price.
  const auto prices = Resources::LoadAll<Price>("Shop");
  EXPECT_THAT(prices,
              ElementsAre(Resources::Load<Price>("Shop/Deep/A"), Resources::Load<Price>("Shop/Z")));
  EXPECT_EQ(prices.at(0)->Name(), "A");
  // Post carries a sign as well, but a template counts once, by the sign on its root.
  EXPECT_THAT(Resources::LoadAll<Sign>("Shop"), SizeIs(1));
  EXPECT_THAT(Resources::LoadAll<Price>("Nowhere"), IsEmpty());
  // A wrong type or a missing file gives an empty reference here, while Assets::Load throws for
  // both.
  EXPECT_FALSE(Resources::Load<Price>("Shop/Gate"));
  EXPECT_FALSE(Resources::Load<Price>("Shop/None"));
}

}  // namespace
}  // namespace Runtime
