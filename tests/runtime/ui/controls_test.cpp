/*
 * Plays small scenes written as JSON, drives buttons, a joystick and a carousel with queued
 * pointer input, and checks what was clicked or where things came to rest. The fixtures build
 * their scene in SetUp and keep references into it, while click listeners write to a string or a
 * counter that the tests read. Input is queued first and a step follows before results are read.
 * The button and carousel loops restore the scene or the position between cases, so that one case
 * does not inherit the state of another.
 */
#include <functional>

#include "runtime/base/errors.h"
#include "runtime/ui/button.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/carousel.h"
#include "runtime/ui/joystick.h"
#include "runtime/ui/ui.h"
#include "runtime/ui/ui_rect.h"
#include "runtime/world/screen.h"
#include "tests/runtime/ui/ui_test.h"

namespace Runtime {
namespace {

class ButtonTest : public UiTest {
 protected:
  /// A small button with an icon, in a group, over a button that fills the screen.
  void SetUp() override {
    Show(R"({"name": "Back", "components": {"Button": {}}},
      {"name": "Group", "components": {"CanvasGroup": {}}, "children": [
        {"name": "Front", "components": {"UiRect": {"size": [100, 100]}, "Button": {}},
         "children": [{"components": {"Image": {}}}]}]},
      {"components": {"Label": {"text": "Over all"}}})");
    front = On<Button>("Front");
    group = On<CanvasGroup>("Group");
    clicked.clear();
    // The name is copied into the listener, because the loop variable is gone by the time a click
    // arrives.
    for (const std::string name : {"Back", "Front"}) {
      On<Button>(name)->OnClick().Subscribe(Owner::TheRun(), [this, name] { clicked += name; });
    }
  }

  Ref<Button> front;
  Ref<CanvasGroup> group;
  std::string clicked;
};

// A button that is locked, by itself or by its group, still stops the tap, so Back gets nothing
// either. An open group, an inactive one or a scale of zero lets the tap through to Back, while an
// alpha of 0 changes nothing.
TEST_F(ButtonTest, EachSwitchDecidesOnItsOwnWhoGetsATap) {
  const std::tuple<const char*, std::function<void()>, const char*> cases[] = {
      {"as it is", [] {}, "Front"},
      {"unseen", [&] { group->SetAlpha(0); }, "Front"},
      {"locked", [&] { front->interactable = false; }, ""},
      {"locked group", [&] { group->interactable = false; }, ""},
      {"open group", [&] { group->blocksPointer = false; }, "Back"},
      {"inactive", [&] { group->GetObject().SetActive(false); }, "Back"},
      {"no size", [&] { front->GetTransform().SetLocalScale(Vector3(0)); }, "Back"},
  };
  for (const auto& [name, change, expected] : cases) {
    change();
    Tap(kMiddle);
    EXPECT_EQ(clicked, expected) << name;
    // Builds a fresh scene for the next case. The changes reach front and group through the
    // fixture, so they act on the new objects.
    SetUp();
  }
}

TEST_F(ButtonTest, APressThatIsInterruptedClicksNothing) {
  // Front covers 220 to 320 by 430 to 530, so the move to (0, 0) leaves it and ends over Back.
  // Back must stay silent too, as the press did not begin there.
  const std::function<void()> interruptions[] = {
      [] { InputQueue::Move(0, Vector2(0)); },
      [] { InputQueue::Cancel(0); },
      [&] { group->interactable = false; },
      [&] { front->GetObject().Destroy(); },
  };
  for (const auto& interrupt : interruptions) {
    InputQueue::Press(0, kMiddle);
    Step();
    interrupt();
    Step();
    InputQueue::SetButton(MouseButton::Left, false);
    Step();
    EXPECT_EQ(clicked, "");
    SetUp();
  }
}

// Both presses and both releases are queued before the first step, so the button has to sort out
// overlapping fingers by itself.
TEST_F(ButtonTest, TwoFingersOnOneButtonClickItOnce) {
  for (const int id : {0, 1}) InputQueue::Press(id, kMiddle);
  for (const int id : {0, 1}) InputQueue::Release(id, kMiddle);
  Step(2);
  EXPECT_EQ(clicked, "Front");
}

// The listener from SetUp runs first and writes "Front". The next ones switch the group off and
// throw, yet the last still runs, and the exception ends up among the logged errors.
TEST_F(ButtonTest, EveryListenerRunsWhateverTheEarlierOnesDo) {
  front->OnClick().Subscribe(front, [&] { group->GetObject().SetActive(false); });
  front->OnClick().Subscribe(front, [] { throw InvalidOperationError("Broken"); });
  front->OnClick().Subscribe(front, [&] { clicked += " and last"; });
  Tap(kMiddle);
  EXPECT_EQ(clicked, "Front and last");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Broken")));
}

TEST_F(ButtonTest, ThePointerIsOverWhatStopsIt) {
  On<Button>("Back")->SetEnabled(false);
  Tap(kMiddle);
  EXPECT_TRUE(Ui::IsPointerOver());
  // This point lies outside Front, and neither the disabled Back nor the label counts as something
  // under the pointer.
  Tap({10, 10});
  EXPECT_FALSE(Ui::IsPointerOver());
}

TEST_F(UiTest, AJoystickFollowsItsFingerWithinItsReachAndSpringsBack) {
  Show(R"({"name": "Stick", "components": {"UiRect": {"size": [200, 200]},
    "Joystick": {"reach": 50, "knob": "Knob"}}, "children": [{"name": "Knob"}]})");
  Screen::Current().size *= 2;
  const Ref<Joystick> stick = On<Joystick>("Stick");
  // The doubled screen makes one unit two pixels. An offset of 4 pixels is 2 units of a reach of
  // 50 and must read as no push; -50 pixels is -25 units, hence -0.5; (300, -400) is beyond the
  // reach and keeps only its direction, (0.6, -0.8).
  const std::pair<Vector2, Vector2> cases[] = {
      {{4, 0}, {0, 0}}, {{-50, 0}, {-0.5f, 0}}, {{300, -400}, {0.6f, -0.8f}}};
  for (const auto& [offset, push] : cases) {
    InputQueue::Press(1, kMiddle * 2.0f + offset);
    Step();
    EXPECT_EQ(Vector2(stick->Horizontal(), stick->Vertical()), push);
  }
  EXPECT_FLOAT_EQ(stick->knob->LocalPosition().y, -40);

  InputQueue::Cancel(1);
  Step();
  EXPECT_EQ(stick->Vertical(), 0);
  EXPECT_EQ(stick->knob->LocalPosition(), Vector3(0));
}

class CarouselTest : public UiTest {
 protected:
  void SetUp() override {
    Show(R"({"name": "Row", "components": {"Carousel": {"spacing": 200}}, "children": [
      {"components": {"UiRect": {"size": [180, 180]}, "Button": {}}}]})");
    row = On<Carousel>("Row");
    while (row->PanelCount() < 5) row->AddPanel(row->Panel(0));
    // Listens to the panel on which the drags below begin, so a drag mistaken for a click would be
    // counted.
    row->Panel(2).Find<Button>()->OnClick().Subscribe(row, [this] { ++clicks; });
  }

  void ExpectRestAt(int index) {
    RunFor(1);
    EXPECT_EQ(row->CenteredIndex(), index);
    EXPECT_EQ(row->Panel(index).Find<UiRect>()->ScreenPosition(), kMiddle);
  }

  Ref<Carousel> row;
  int clicks = 0;
};

TEST_F(CarouselTest, ADragSnapsToAPanelAndClicksNone) {
  struct Case {
    float distance;
    int frames;
    int rest;
  };
  // With a spacing of 200, a slow drag of 60 is under half a panel and returns to 2, while 120 is
  // over half and moves on to 3. The same 60 in 4 frames is a flick and turns a page. A drag of
  // 3000 stops at the last panel.
  for (const Case drag : {Case{-60, 50, 2}, {-120, 50, 3}, {60, 4, 1}, {-3000, 50, 4}}) {
    SCOPED_TRACE(drag.distance);
    row->GoTo(2);
    ExpectRestAt(2);
    Drag(kMiddle, kMiddle + Vector2(drag.distance, 0), drag.frames);
    ExpectRestAt(drag.rest);
  }
  EXPECT_EQ(clicks, 0);
}

TEST_F(CarouselTest, PanelsStayUnderTheFingerAndAShakyTapStillClicks) {
  row->GoTo(2);
  ExpectRestAt(2);
  Drag(kMiddle, kMiddle + Vector2(5, 0), 2);
  EXPECT_EQ(clicks, 1);

  // A locked button must not keep the row from being dragged. The finger stays down, so the panel
  // has to hold its 70 pixels and not snap back.
  row->Panel(2).Find<Button>()->interactable = false;
  InputQueue::Press(0, kMiddle);
  InputQueue::Move(0, kMiddle + Vector2(70, 0));
  RunFor(0.5f);
  EXPECT_NEAR(row->Panel(2).Find<UiRect>()->ScreenPosition().x, kMiddle.x + 70, 0.01f);
}

TEST_F(CarouselTest, AnIndexBeyondTheRowGoesToItsEnd) {
  row->GoTo(99);
  ExpectRestAt(4);
  // Leaves the row empty, where GoTo and a drag must still work and the centred index is 0.
  for (int index = 0; index < 5; ++index) row->Panel(index).Destroy();
  Step();
  row->GoTo(3);
  Drag(kMiddle, Vector2(0), 5);
  EXPECT_EQ(row->CenteredIndex(), 0);
}

}  // namespace
}  // namespace Runtime
