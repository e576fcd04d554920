/*
 * Checks the registered types against the source files. Sources reads class heads and field
 * descriptions from the text by regular expressions, and the tests compare them with what the
 * running registry knows: that no class is missing, that no inherited field is lost, and that each
 * concrete component and asset loads from a small content file. The expressions rely on the layout
 * of the sources, so some checks exist to show that the reading itself still works.
 */
#include "app/launch/all_types.h"

#include <map>
#include <set>

#include <re2/re2.h>

#include "runtime/base/files.h"
#include "runtime/world/assets.h"
#include "tests/support/application_test.h"

namespace Launch {

using namespace Runtime;

namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

/// The classes as the source files have them, by short name. A running program knows nothing of a
/// class that was never registered, nor of a description that was never taken over.
class Sources {
 public:
  Sources() {
    for (const char* floor : {"runtime", "framework", "kit", "game", "samples"}) {
      for (const auto& file :
           fs::recursive_directory_iterator(fs::path(OSTRANE_SOURCE_FOLDER) / floor)) {
        if (!file.is_regular_file()) continue;
        const std::string text = Files::Read(file);
        ReadClasses(text);
        ReadDescriptions(text);
      }
    }
  }

  // Gathers direct and indirect bases, without the class itself. Classes that share a short name
  // share their entries, so their bases are merged.
  Names AncestorsOf(const std::string& name) const {
    Names found;
    for (std::vector open{name}; !open.empty();) {
      const auto [first, last] = bases.equal_range(open.back());
      open.pop_back();
      for (const auto& [derived, base] : std::ranges::subrange(first, last)) {
        // A base is followed just the first time it is found, so the search ends even if short
        // names form a circle.
        if (found.insert(base).second) open.push_back(base);
      }
    }
    return found;
  }

  std::multimap<std::string, std::string> bases;
  std::map<std::string, Names> describedFields;

 private:
  void ReadClasses(re2::StringPiece text) {
    std::string name, list;
    while (RE2::FindAndConsume(&text, classHead, &name, &list)) {
      while (RE2::GlobalReplace(&list, templateArguments, "") > 0) continue;
      // A view into the list, which therefore must not change until the bases have been read.
      re2::StringPiece rest = list;
      for (std::string base; RE2::FindAndConsume(&rest, baseName, &base);)
        bases.emplace(name, base);
    }
  }

  void ReadDescriptions(re2::StringPiece text) {
    std::string name, body;
    while (RE2::FindAndConsume(&text, description, &name, &body)) {
      re2::StringPiece rest = body;
      for (std::string field; RE2::FindAndConsume(&rest, fieldName, &field);) {
        describedFields[name].insert(field);
      }
    }
  }

  // Takes the name and all between the colon and the brace: "class Trail : public Runtime::Script
  // {" gives "Trail" and "public Runtime::Script ". Forward declarations have no colon and do not
  // match.
  const RE2 classHead{R"((?:class|struct) (\w+)(?: final)?\s+: ([^{;]*)\{)"};
  // Matches an innermost pair of brackets, hence the repeated replacing: "Base<Map<A, B>>" becomes
  // "Base<Map>" and then "Base". Left in, the comma would make A look like a base.
  const RE2 templateArguments{"<[^<>]*>"};
  // Takes the last word before a comma or the end, which drops the access and the namespaces:
  // "public Runtime::Script " gives "Script".
  const RE2 baseName{R"((\w+)\s*(?:,|$))"};
  // Needs the parameter to be called "type" and the brace on the same line. The body ends at the
  // first closing brace before a blank line, or at a line that begins with "};", so a blank line
  // after an inner block would cut it short.
  const RE2 description{R"((?s)TypeBuilder<(\w+)>& type\) \{(.*?)(?:\}\n\n|\n\};))"};
  const RE2 fieldName{R"re((?:Field|Property)\(\s*"(\w+)")re"};
};

class AllTypesTest : public Testing::ApplicationTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override { types = AllTypes(); }

  static std::vector<const TypeInfo*> Registered() {
    std::vector<const TypeInfo*> all;
    for (const auto& module : Application::Current().Types().Modules()) {
      all.insert(all.end(), module.types.begin(), module.types.end());
    }
    return all;
  }
};

TEST_F(AllTypesTest, NoComponentOrAssetClassIsMissing) {
  // Only ever bases, like every class whose name ends in "Base".
  const Names onlyBases = {"Control",      "KeyedAnimationPlayer",
                           "KezCondition", "KezFireStartPositionSetter",
                           "KezGoal",      "PrimitiveCollider",
                           "Script",       "SingletonComponent",
                           "SwitchConfig", "UiElement"};
  const Sources sources;
  Names declared;
  for (const auto& [name, base] : sources.bases) {
    const Names ancestors = sources.AncestorsOf(name);
    // Component and Asset are not their own ancestors and so stay out.
    if (ancestors.contains("Component") || ancestors.contains("Asset")) declared.insert(name);
  }

  for (const std::string& name : declared) {
    if (name.ends_with("Base") || onlyBases.contains(name)) continue;
    EXPECT_TRUE(application->Types().Find(name)) << name << " is not registered";
  }
  // The other way round: a registered class that the reader did not find shows that the
  // expressions miss some heads, which would let the loop above pass unnoticed.
  for (const TypeInfo* type : Registered()) {
    if (!type->makeObject || type == &TypeOf<SceneObject>()) continue;
    EXPECT_TRUE(declared.contains(type->name)) << type->name << " was not found in the sources";
  }
}

TEST_F(AllTypesTest, NoClassForgetsTheFieldsOfItsBases) {
  // Not const, because looking up an ancestor without a description adds an empty set.
  Sources sources;
  // Makes sure that descriptions are read at all; with none, the loops below would have nothing to
  // compare and pass.
  ASSERT_THAT(sources.describedFields["SingletonComponent"],
              ::testing::Contains("isAutoInitialized"));
  for (const TypeInfo* type : Registered()) {
    for (const std::string& ancestor : sources.AncestorsOf(type->name)) {
      for (const std::string& field : sources.describedFields[ancestor]) {
        EXPECT_TRUE(type->FindField(field))
            << type->name << " lacks " << ancestor << "'s " << field;
      }
    }
  }
}

TEST_F(AllTypesTest, EveryComponentAndAssetLoadsFromAContentFile) {
  // What has to follow the type in a file, for those that refuse to be alone and empty.
  std::map<std::string, std::string> needs = {
      {"KezPopupSourceFollower", R"(, "UiRect": {}, "SpeechBubble": {})"},
      {"LinearMixer", R"(, "clips": [{"clip": {}}])"},
      {"Sprite", R"(, "texture": {})"},
      {"UpgradeDatas", R"(, "upgradeProperties": [{}])"},
  };
  for (const TypeInfo* type : Registered()) {
    const bool isComponent = type->IsAssignableTo(TypeOf<Component>());
    if (type->isAbstract || !(isComponent || type->IsAssignableTo(TypeOf<Asset>()))) continue;
    const std::string path = "files/" + type->fullName;
    // Doubled braces stand for single ones. The extra text begins with a comma because it follows
    // an entry: the component's own in the first form, the type's name in the second.
    const char* form =
        isComponent ? R"({{"components": {{"{}": {{}}{}}}}})" : R"({{"type": "{}"{}}})";
    // Types without special needs get an empty string from the map. The form is chosen while
    // running, so it has to be passed through fmt::runtime.
    WriteContent(path, fmt::format(fmt::runtime(form), type->fullName, needs[type->name]));
    // Comparing addresses demands the very type that was registered, not a relative of it. A throw
    // is reported with the path, and the loop goes on to the next type.
    EXPECT_NO_THROW(EXPECT_EQ(&Assets::Load(path, *type)->GetType(), type)) << path;
  }
}

}  // namespace

}  // namespace Launch
