/*
 * Checks which members the JSON serializer writes and reads, and how it treats nested assets and
 * circular references. The sample types differ in how their members are marked, and the expected
 * text follows from those marks. PlainJson is run on the same types for contrast, as its rules
 * differ.
 */
#include "framework/core/json/kez_engine_converter_initializer.h"
#include "framework/core/types.h"
#include "runtime/base/errors.h"
#include "runtime/world/assets.h"
#include "runtime/world/plain_json.h"
#include "tests/support/application_test.h"

namespace Kezmo::Json {
namespace {

using namespace Runtime;

struct Marks {
  static void Describe(TypeBuilder<Marks>& type) {
    // Computed has a getter but no setter, so it can be written but not read back.
    type.Property("computed", [](const Marks& marks) { return marks.editorSet * 10; });
    type.Field("editorSet", &Marks::editorSet);
    type.Field("shown", &Marks::shown).Public().NotEditorSet();
    type.Field("marked", &Marks::marked).JsonMarked().NotEditorSet();
    type.Field("hidden", &Marks::hidden).NotEditorSet();
    type.Field("ignored", &Marks::ignored).Public().JsonIgnored();
  }

  int editorSet = 1, shown = 2, marked = 3, hidden = 4, ignored = 5;
};

// Saving only marked members drops shown, which is merely public, while editorSet and computed
// stay.
struct OnlyMarked : Marks {
  static void Describe(TypeBuilder<OnlyMarked>& type) {
    type.Base<Marks>();
    type.SaveOnlyMarkedMembers();
  }
};

struct Link : Asset {
  static void Describe(TypeBuilder<Link>& type) {
    type.Field("size", &Link::size);
    type.Field("next", &Link::next);
  }

  int size = 0;
  Ref<Link> next;
};

class JsonSettingsTest : public Testing::ApplicationTest {
  void RegisterTypes(TypeRegistry& types) override { RegisterCoreTypes(types); }
};

TEST_F(JsonSettingsTest, TheResolverDecidesWhichMembersAreWritten) {
  EXPECT_EQ(JsonSerializer::Serialize(Marks()),
            R"({"shown":2,"marked":3,"editorSet":1,"computed":10})");
  EXPECT_EQ(JsonSerializer::Serialize(OnlyMarked()), R"({"marked":3,"editorSet":1,"computed":10})");
  // The plain form disregards the JSON marks: it writes ignored and leaves out marked.
  EXPECT_EQ(PlainJson::Serialize(Marks()), R"({"editorSet":1,"ignored":5})");

  JsonSerializer::DefaultSettingsFactory() = nullptr;
  // With the factory cleared and Init run, editorSet and computed are no longer written.
  Converter::KezEngineConverterInitializer::Init();
  EXPECT_EQ(JsonSerializer::Serialize(Marks()), R"({"shown":2,"marked":3})");
}

TEST_F(JsonSettingsTest, OnlyWhatIsWrittenAndHasASetterIsReadBack) {
  const auto read = JsonSerializer::Deserialize<Marks>(
      R"({"computed":9, "editorSet":9, "shown":9, "marked":9, "hidden":9, "ignored":9})");
  // The values are in order of declaration: hidden and ignored keep their initial 4 and 5.
  EXPECT_THAT(*read, ::testing::FieldsAre(9, 9, 9, 4, 5));
}

TEST_F(JsonSettingsTest, ANestedAssetIsMadeFilledInPlaceOrReplaced) {
  const auto link = Assets::Create<Link>();
  // Next is null at first, so populating has to create a Link, which then appears among the loaded
  // assets.
  JsonSerializer::Populate(R"({"next": {"size": 2}})", *link);
  const Ref<Link> made = link->next;
  EXPECT_EQ(Assets::Loaded<Link>().back(), made);
  // An empty object fills the existing Link in place, so its size stays 2.
  JsonSerializer::Populate(R"({"next": {}})", *link);
  EXPECT_EQ(JsonSerializer::Serialize(*link), R"({"size":0,"next":{"size":2,"next":null}})");

  JsonSettings replacing = JsonSerializer::DefaultSettings();
  // Replace makes a fresh Link with size 0 and leaves the former one untouched.
  replacing.objectCreation = ObjectCreation::Replace;
  JsonSerializer::Populate(R"({"next": {}})", *link, replacing);
  EXPECT_EQ(link->next->size, 0);
  EXPECT_EQ(made->size, 2);
}

TEST_F(JsonSettingsTest, ACircleIsAnErrorExceptInThePlainFormWhichNamesItsTargets) {
  const auto link = Assets::Create<Link>();
  link->next = link;
  EXPECT_THROW(JsonSerializer::Serialize(*link), JsonError);

  const auto copy = Assets::Create<Link>();
  PlainJson::Populate(PlainJson::Serialize(*link), *copy);
  // The plain form refers to the target instead of nesting it, so the copy points at the original
  // link and not at itself.
  EXPECT_EQ(copy->next, link);
}

}  // namespace
}  // namespace Kezmo::Json
