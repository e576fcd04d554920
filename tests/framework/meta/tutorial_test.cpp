/*
 * Plays a tutorial from its opening text through its steps to the end screen, driven by queued
 * touches. Begin builds a scene with possible targets and a controller whose steps come from the
 * test; each started item writes its object's name, so the text on the panel tells which step is
 * running. Drag and Tap queue input and then step some frames, so a check right after them sees
 * the outcome.
 */
#include "framework/meta/tutorial/kez_tutorial_controller.h"
#include "framework/meta/tutorial/kez_tutorial_item_handler_base.h"
#include "framework/meta/types.h"
#include "runtime/input/input_queue.h"
#include "runtime/ui/types.h"
#include "tests/support/application_test.h"

namespace Kezmo::Tutorial {
namespace {

using namespace Runtime;
using testing::ElementsAre;
using testing::HasSubstr;

/// Gives its item its object's name as the text.
class Narrator : public KezTutorialItemHandlerBase {
 public:
  int completions = 0;
  bool completesAtOnce = false;

 protected:
  void WhenCompleted() override { ++completions; }
  void WhenStarted() override {
    TutorialItem()->Text = GetObject().Name();
    // Completes from within the start, after the text is set, so the next text has to win over
    // this one.
    if (completesAtOnce) TutorialItem()->Complete();
  }
};

// These points lie on the Left and Right rectangles, whose offsets are the same numbers.
constexpr Vector2 kOnLeft{100, 100};
constexpr Vector2 kOnRight{400, 100};
constexpr Vector2 kOnNothing{270, 900};

class TutorialTest : public Testing::ApplicationTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override {
    RegisterUiTypes(types);
    RegisterMetaTypes(types);
    types.Add<Narrator>("test");
  }

  // The four candidates differ on purpose: Left has an id and an item, Right only an item, Off a
  // disabled item, and Bare an id without an item.
  void Begin(const std::string& steps) {
    Play(R"([
      {"name": "Left", "components": {"UiRect": {"anchor": [0, 0], "offset": [100, 100], "size": [80, 80]},
        "KezTutorialItemIdentifier": {"id": "left"}, "KezTutorialItem": {"target": "."}, "Narrator": {}}},
      {"name": "Right", "components": {"UiRect": {"anchor": [0, 0], "offset": [400, 100], "size": [80, 80]},
        "KezTutorialItem": {}, "Narrator": {}}},
      {"name": "Off", "components": {"UiRect": {}, "KezTutorialItem": {"isEnabled": false}}},
      {"name": "Bare", "components": {"UiRect": {}, "KezTutorialItemIdentifier": {"id": "bare"}}},
      {"name": "Tutorial", "components": {"Canvas": {}, "KezTutorialController": {
        "pnlInfo": "Panel", "btnOk": "Panel/Ok", "btnQuit": "Quit", "txtInfo": "Panel",
        "indicator": "Hand", "tutorialItemDefinitions": [)" +
         steps + R"(]}},
       "children": [
        {"name": "Panel", "position": [5, 5, 0], "components": {"Label": {"text": "Hello"}},
         "children": [{"name": "Ok", "components": {"UiRect": {"size": [80, 80]}, "Button": {}}}]},
        {"name": "Quit", "active": false, "components": {"Button": {}}},
        {"name": "Hand", "active": false}]}])");
    // Differs from the opening text, so the two screens can be told apart.
    On<KezTutorialController>("Tutorial")->SetLastInfoText("Bye");
  }

  void Drag(Vector2 from, Vector2 to) {
    // Press and release are both queued before the first step.
    InputQueue::Press(0, from);
    InputQueue::Release(0, to);
    Step(3);
  }
  void Tap(Vector2 point) { Drag(point, point); }
  void TapOk() { Tap(On<UiRect>("Ok")->ScreenPosition()); }

  static std::string Info() { return On<Label>("Panel")->Text(); }
  static bool IsShown(std::string_view name) { return World::FindObject(name)->IsActive(); }
  static std::string ParentOf(std::string_view name) {
    return On<Transform>(name)->Parent()->GetObject().Name();
  }
};

TEST_F(TutorialTest, LeadsFromTheOpeningThroughItsStepsToTheEndScreen) {
  Begin(
      R"({"id": "left", "pnlInfoPoint": "/Bare", "indicatorPoint": "/Left"}, {"target": "/Right"})");
  // The opening ignores a touch beside the button; only Ok leads on.
  Tap(kOnNothing);
  EXPECT_EQ(Info(), "Hello");

  TapOk();
  EXPECT_EQ(Info(), "Left");
  EXPECT_TRUE(IsShown("Hand") && !IsShown("Ok") && On<KezTutorialItem>("Left")->IsRunning);
  EXPECT_EQ(ParentOf("Hand"), "Left");
  EXPECT_EQ(ParentOf("Panel"), "Bare");
  // The panel started at 5, 5, so moving it to Bare must also reset its local position.
  EXPECT_EQ(On<Transform>("Panel")->LocalPosition(), Vector3());

  // The press lands on the item and the release beside it, and the step still completes.
  Drag(kOnLeft, kOnNothing);
  EXPECT_EQ(Info(), "Right");
  EXPECT_TRUE(On<KezTutorialItem>("Left")->IsCompleted);

  Tap(kOnRight);
  EXPECT_EQ(Info(), "Bye");
  EXPECT_TRUE(IsShown("Ok") && !IsShown("Hand"));
  // The steps are over, so another tap on Right must not complete it a second time.
  Tap(kOnRight);
  EXPECT_EQ(On<Narrator>("Right")->completions, 1);

  TapOk();
  EXPECT_FALSE(IsShown("Tutorial"));
  EXPECT_EQ(ParentOf("Panel"), "Tutorial");
}

TEST_F(TutorialTest, FindsEachStepsItemOrPassesItOver) {
  // An explicit item wins over the id, and the id over the target. Ids are case-sensitive, and an
  // id that leads to no item falls back to the target. Disabled steps and disabled items are
  // passed over, up to the end screen if none is left.
  for (const auto& [steps, shown] : {
           std::pair{R"({"tutorialItem": "/Right", "id": "left", "target": "/Left"})", "Right"},
           {R"({"id": "left", "target": "/Right"})", "Left"},
           {R"({"id": "Left", "target": "/Right"})", "Right"},
           {R"({"id": "bare", "target": "/Right"})", "Right"},
           {R"({"id": "left", "isEnabled": false}, {"target": "/Right"})", "Right"},
           {R"({"target": "/Off"}, {"target": "/Right"})", "Right"},
           {R"({"id": "left", "isEnabled": false})", "Bye"},
           {R"({"id": "lost"}, {"target": "/Right"})", "Right"},
       }) {
    Begin(steps);
    TapOk();
    EXPECT_EQ(Info(), shown) << steps;
  }
  // Only the step with neither an item nor a target logs a warning.
  EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(HasSubstr("'lost'")));
}

TEST_F(TutorialTest, ATapOutsideClosesItAndEnablingStartsItOver) {
  Begin(R"({"id": "left"}, {"target": "/Right"})");
  int strayClicks = 0;
  TapOk();
  // Left is the running step, so Right counts as outside.
  Tap(kOnRight);
  EXPECT_FALSE(IsShown("Tutorial"));

  // The closed tutorial must not react to this: the restart still begins at Left.
  On<KezTutorialItem>("Left")->Complete();
  On<Button>("Ok")->OnClick().Subscribe(Owner::TheRun(), [&] { ++strayClicks; });
  World::FindObject("Tutorial")->SetActive(true);
  TapOk();
  EXPECT_EQ(Info(), "Left");
  // The subscriber was added before the restart, which takes the button over and drops it.
  EXPECT_EQ(strayClicks, 0);
}

TEST_F(TutorialTest, NeitherACancelledTouchNorATapOnAStepHandledByCodeMovesOn) {
  Begin(R"({"target": "/Right", "isAutoHandled": false}, {"id": "left"})");
  TapOk();
  // With automatic handling off, taps on the item or beside it neither complete the step nor close
  // the tutorial.
  Tap(kOnRight);
  Tap(kOnNothing);
  EXPECT_EQ(Info(), "Right");

  On<KezTutorialItem>("Right")->Complete();
  InputQueue::Press(0, kOnLeft);
  InputQueue::Cancel(0);
  Step(3);
  EXPECT_EQ(Info(), "Left");
}

TEST_F(TutorialTest, AnItemThatCompletesAsItStartsLeavesTheNextText) {
  Begin(R"({"id": "left"})");
  On<Narrator>("Left")->completesAtOnce = true;
  TapOk();
  // Left's name was written first and must not come back over the end text.
  EXPECT_EQ(Info(), "Bye");
  TapOk();
  EXPECT_FALSE(IsShown("Tutorial"));
}

}  // namespace
}  // namespace Kezmo::Tutorial
