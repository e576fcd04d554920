/*
 * Gives the world tests their fixture, some types to put into content, and a record of hook calls.
 * Witness hooks pass through Note, which writes an entry and then runs the reaction that a test
 * has set for it with When. Tests step the frames and compare what TakeDiary returns. The diary
 * and the reactions are static and so shared by all Witnesses, which is why TearDown has to empty
 * them between tests.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "runtime/base/errors.h"
#include "runtime/world/assets.h"
#include "tests/support/application_test.h"

namespace Runtime {

/// Writes each of its hooks in the diary as "Object.Hook", then does what the test has set for it.
class Witness : public Component {
 public:
  static inline std::vector<std::string> diary;
  static inline std::map<std::string, std::function<void(Witness&)>> reactions;

  void OnCreate() override { Note("Create"); }
  void OnEnable() override { Note("Enable"); }
  void OnFirstFrame() override { Note("FirstFrame"); }
  void OnPhysicsStep() override { Note("PhysicsStep"); }
  void OnFrame() override { Note("Frame"); }
  void OnAfterFrame() override { Note("AfterFrame"); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }
  void OnPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnQuit() override { Note("Quit"); }

 private:
  void Note(const char* hook) {
    // The new entry itself is the key, such as "A.Frame". The lookup is finished before the
    // reaction runs, so a reaction may add to the diary. It must not replace or clear itself,
    // since it runs from its place in the map.
    const auto reaction = reactions.find(diary.emplace_back(LogName() + "." + hook));
    if (reaction != reactions.end()) reaction->second(*this);
  }
};

struct Price : Asset {
  static void Describe(TypeBuilder<Price>& type) {
    type.Field("coins", &Price::coins);
    type.Field("next", &Price::next);
  }

  int coins = 0;
  Ref<Price> next;
};

/// A component with a field of each kind.
struct Sign : Component {
  enum class Side { Left, Right };

  struct Look {
    static void Describe(TypeBuilder<Look>& type) {
      type.Field("size", &Look::size);
      type.Field("color", &Look::color);
    }

    float size = 1;
    Color color;
  };

  static void Describe(TypeBuilder<Sign>& type) {
    type.Field("number", &Sign::number);
    type.Field("side", &Sign::side);
    type.Field("look", &Sign::look);
    type.Field("other", &Sign::other);
    type.Field("targets", &Sign::targets);
    type.Field("price", &Sign::price);
    type.Field("hits", &Sign::hits).NotEditorSet();
  }

  // Zero and above pass. A negative number throws, which gives tests a component whose validation
  // fails.
  void OnValidate() override {
    if (number < 0) throw Error("the number is negative");
  }

  int number = 0;
  Side side = Side::Left;
  Look look;
  Ref<Sign> other;
  std::vector<Ref<SceneObject>> targets;
  Ref<Price> price;
  int hits = 0;
};

class WorldTest : public Testing::ApplicationTest {
 protected:
  // Registration is what lets scene JSON name these types, as PlayFamily does with "Witness".
  void RegisterTypes(TypeRegistry& types) override { types.Add<Witness, Price, Sign>("tests"); }

  void TearDown() override {
    // Reactions often capture locals of the test body, which are gone by now, so they must be
    // cleared before the shutdown can run any more hooks. The diary is cleared after it, because
    // those hooks may still write entries.
    Witness::reactions.clear();
    ApplicationTest::TearDown();
    Witness::diary.clear();
  }

  static void When(const std::string& entry, std::function<void(Witness&)> reaction) {
    // A later reaction for the same entry replaces the earlier one. It runs each time the entry is
    // written, not just the first time.
    Witness::reactions[entry] = std::move(reaction);
  }

  /// The entries since the last call, joined by spaces.
  static std::string TakeDiary() {
    std::string text;
    // The exchange leaves an empty diary behind. Entries "A.Create" and "A.Enable" give "A.Create
    // A.Enable", and no entries give an empty string.
    for (const auto& entry : std::exchange(Witness::diary, {})) {
      text += (text.empty() ? "" : " ") + entry;
    }
    return text;
  }

  /// Plays A with its child B, and C beside them, each with a Witness, and empties the diary.
  void PlayFamily() {
    Play(R"([{"name": "A", "components": {"Witness": {}},
              "children": [{"name": "B", "components": {"Witness": {}}}]},
             {"name": "C", "components": {"Witness": {}}}])");
    // Play has already run the first frame, so the entries for creation and FirstFrame are dropped
    // here.
    Witness::diary.clear();
  }
};

}  // namespace Runtime
