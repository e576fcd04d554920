/*
 * Plays small scenes written as JSON, acts on them by level events, clicks, a held finger or plain
 * waiting, and then reads the canvas group, labels, item lists or line points. PlayView builds the
 * scene that several tests share and begins to record the requests a view sends in heard, which
 * the fixture's base holds. Views fade and wait over time, so a check holds only for the moment
 * that the RunFor and Step calls before it have reached. Where a check follows a click or message
 * with no step between them, the reaction has to be immediate.
 */
#include "kit/views/khc_end_level_views.h"
#include "kit/views/khc_fake_level_index_text_view.h"
#include "kit/views/khc_levels_view.h"
#include "kit/views/khc_line_renderer_setter.h"
#include "runtime/graphics/cameras/camera.h"
#include "runtime/input/input_queue.h"
#include "runtime/storage/preferences.h"
#include "runtime/ui/ui_rect.h"
#include "tests/kit/kit_test.h"

namespace Kezmo::HyperCasual {
namespace {

using namespace Runtime;
using namespace Presentation::View;

class ViewsTest : public KitTest {
 protected:
  /// Plays a canvas with one object, "View", which has two buttons, "A" and "B".
  void PlayView(std::string_view components) {
    // The doubled braces are fmt's way to write one literal brace. The single pair takes
    // components, which lands in the same JSON object as CanvasGroup, so callers pass bare members
    // such as "KhcStartLevelView": {} without braces around them.
    Play(fmt::format(R"([{{"components": {{"Canvas": {{}}}}, "children": [
      {{"name": "View", "components": {{"CanvasGroup": {{}}, {}}}, "children": [
        {{"name": "A", "components": {{"Button": {{}}, "Label": {{}}}}}},
        {{"name": "B", "components": {{"Button": {{}}}}}}]}}]}}])",
                     components));
    // Comes after Play, so a test that calls PlayView once per row doesn't find the requests of
    // the row before.
    heard.clear();
    Hear<KhcLevelEvents::OnStart, KhcLevelEvents::OnLoadNext, KhcLevelEvents::OnRestart>();
  }

  static Ref<CanvasGroup> Group() { return On<CanvasGroup>("View"); }
  // Tells a view that has switched its object off from one that is only faded out, with alpha 0
  // but still active.
  static bool IsActive() { return Group()->GetObject().IsActive(); }
};

// At a time scale of 0 game time stands still, so a fade that ends anyway must run on real time.
// Hide takes interaction away at once but goes on blocking the pointer until the fade is over.
// Show allows interaction at once and blocks the pointer only when alpha has reached 1.
TEST_F(ViewsTest, AViewFadesInRealTimeAndBlocksThePointerOnlyAfterAFullShow) {
  const auto view = Make<KhcBaseView>("View");
  // Reads active, alpha, interactable and blocksPointer, in this order, anew at each call.
  const auto state = [] {
    return std::tuple(IsActive(), Group()->Alpha(), Group()->interactable, Group()->blocksPointer);
  };
  Time::SetScale(0);
  view->Hide();
  EXPECT_EQ(state(), std::tuple(true, 1, false, true));
  RunFor(0.25f);
  EXPECT_EQ(state(), std::tuple(false, 0, false, false));
  view->Show();
  EXPECT_EQ(state(), std::tuple(true, 0, true, false));
  RunFor(0.25f);
  EXPECT_EQ(state(), std::tuple(true, 1, true, true));
}

// The finger goes down once and is never lifted. One second of holding must give a single start,
// as the view hides after it. OnLoad brings the view back, and the same held finger starts the
// next level within one step, so a fresh press isn't needed.
TEST_F(ViewsTest, AHeldFingerStartsEachLevelOnce) {
  PlayView(R"("KhcStartLevelView": {})");
  Step(5);
  EXPECT_THAT(heard, IsEmpty());
  InputQueue::Press(0, {10, 10});
  RunFor(1);
  EXPECT_THAT(heard, ElementsAre("OnStart"));
  EXPECT_FALSE(IsActive());

  KezMessageBus::Publish(KhcLevelEvents::OnLoad{});
  Step();
  EXPECT_THAT(heard, ElementsAre("OnStart", "OnStart"));
}

// Both clicks on A fall in the same frame, before a fade could end, so the view itself has to
// ignore the second.
TEST_F(ViewsTest, AButtonViewStartsOnlyOnItsButton) {
  PlayView(R"("KhcStartLevelButtonView": {"button": "A"})");
  On<Button>("B")->Click();
  EXPECT_THAT(heard, IsEmpty());
  On<Button>("A")->Click();
  On<Button>("A")->Click();
  EXPECT_THAT(heard, ElementsAre("OnStart"));
}

// Recording begins after Launch, and from then on exactly one start may be heard over the half
// second and the OnLoad together. No step follows OnLoad, so a view that turned active even
// briefly would be caught.
TEST_F(ViewsTest, ASkippingViewStartsAtOnceAndNeverShows) {
  AddScene("Skip", R"([{"name": "View", "components": {
    "KhcStartLevelButtonView": {"isAutoSkipEnabled": true}}}])");
  Launch();
  Hear<KhcLevelEvents::OnStart>();
  RunFor(0.5f);
  KezMessageBus::Publish(KhcLevelEvents::OnLoad{});
  EXPECT_THAT(heard, ElementsAre("OnStart"));
  EXPECT_FALSE(IsActive());
}

TEST_F(ViewsTest, EndViewsShowAfterTheirDelayAndTakeOneClick) {
  // One round of the test: delay goes into the event, and seconds says when the view has to
  // appear. A row without a delay expects the view's own, 0.75 seconds.
  struct Row {
    const char* view;
    std::optional<TimeSpan> delay;
    float seconds;
    const char* button;
    const char* request;
  };
  const TimeSpan two = TimeSpan::FromSeconds(2);
  // Each view is tried with and without a delay in the event, and with both buttons.
  for (const Row& row : {Row{"Success", {}, 0.75f, "A", "OnLoadNext"},
                         {"Success", two, 2, "B", "OnRestart"},
                         {"Fail", two, 2, "A", "OnLoadNext"},
                         {"Fail", {}, 0.75f, "B", "OnRestart"}}) {
    SCOPED_TRACE(fmt::format("{} {}", row.view, row.seconds));
    PlayView(
        fmt::format(R"("Khc{}LevelView": {{"nextButton": "A", "restartButton": "B"}})", row.view));
    // Time passes before the event, so a delay counted from the start of the scene would show the
    // view 0.3 seconds too early.
    RunFor(0.3f);
    if (std::string_view(row.view) == "Success") {
      KezMessageBus::Publish(KhcLevelEvents::OnSuccess{{.ShowViewDelaySeconds = row.delay}});
    } else {
      KezMessageBus::Publish(KhcLevelEvents::OnFail{{.ShowViewDelaySeconds = row.delay}});
    }
    // Stops one frame short of the delay, so the following Step is the very frame in which the
    // view must become active.
    RunFor(row.seconds - kFrame);
    EXPECT_FALSE(IsActive());
    Step();
    EXPECT_TRUE(IsActive());

    On<Button>(row.button)->Click();
    On<Button>(row.button)->Click();
    EXPECT_THAT(heard, ElementsAre(row.request));
  }
}

// An event without a position leaves the effects where the scene has them, at (1, 0, 0), and one
// with a position moves them there. Confetti starts inactive, so its being active proves that the
// effects were played.
TEST_F(ViewsTest, AWinPlaysTheEffectsWhereTheEventSays) {
  Play(R"([{"components": {"KhcSuccessLevelView": {}}},
    {"components": {"KezEffectsPlayer": {"effects": "/Confetti"}}},
    {"name": "Confetti", "active": false, "position": [1, 0, 0]}])");
  KezMessageBus::Publish(KhcLevelEvents::OnSuccess{});
  EXPECT_TRUE(World::FindObject("Confetti")->IsActive());
  EXPECT_THAT(TransformOf("Confetti").Position(), IsAt(1, 0, 0));
  KezMessageBus::Publish(KhcLevelEvents::OnSuccess{.EffectsPlayerPosition = Vector3(0, 2, 3)});
  EXPECT_THAT(TransformOf("Confetti").Position(), IsAt(0, 2, 3));
}

// The stored index counts from 0, so 11 is shown as 12. The greatest 32-bit integer must give
// 2147483648, which means that adding one has to happen in a wider type.
TEST_F(ViewsTest, TheLevelNumberCountsFromOneAndFadesAfterItsLastShow) {
  PlayView(R"("KhcFakeLevelIndexTextView": {"txtFakeLevelIndex": "A", "durationToHide": 1})");
  EXPECT_EQ(On<Label>("A")->Text(), "Level 1");
  for (const auto& [stored, shown] :
       {std::pair{"11", "Level 12"}, {"2147483647", "Level 2147483648"}}) {
    Preferences::SetString("LevelInfo", fmt::format(R"({{"FakeLevelIndex":{}}})", stored));
    On<KhcFakeLevelIndexTextView>("View")->Show();
    EXPECT_EQ(On<Label>("A")->Text(), shown);
    // In the second round this is 0.9 seconds after the latest Show but 1.8 after the one before.
    // A wait of one second left over from the earlier Show would have faded the text by now.
    RunFor(0.9f);
    EXPECT_EQ(Group()->Alpha(), 1);
  }
  RunFor(0.4f);
  EXPECT_EQ(Group()->Alpha(), 0);
  // Fading out here only brings alpha to 0, while hiding a view also switches its object off.
  EXPECT_TRUE(IsActive());
}

TEST_F(ViewsTest, TheFaderComesWithTheStartAndGoesForGoodAtTheEnd) {
  PlayView(R"("KhcFadeOnLevelEvents": {})");
  EXPECT_EQ(Group()->Alpha(), 0);
  KezMessageBus::Publish(KhcLevelEvents::OnStart{});
  RunFor(0.2f);
  EXPECT_EQ(Group()->Alpha(), 1);
  KezMessageBus::Publish(KhcLevelEvents::OnEnd{});
  RunFor(0.2f);
  EXPECT_EQ(Group()->Alpha(), 0);
  KezMessageBus::Publish(KhcLevelEvents::OnStart{});
  EXPECT_FALSE(IsActive());
}

// Initialize takes the index of the highest open level and the number of levels, so (2, 5) gives
// five items of which 0, 1 and 2 are open. The call before it, with no levels at all, must neither
// fail nor disturb the later one.
TEST_F(ViewsTest, TheCarouselLocksHigherLevelsAndSettlesOnTheHighestOpenOne) {
  WriteContent("Item", R"({"components": {
    "Label": {}, "Button": {}, "KhcLevelView": {"txtValue": ".", "btn": "."}}})");
  Play(R"([{"name": "View", "components": {"Canvas": {},
    "KhcLevelsView": {"prefabLevelView": "@Item", "scrollSnap": "Row", "btnOpenLevel": "Open"}},
    "children": [{"name": "Row", "components": {"Carousel": {}}},
                 {"name": "Open", "components": {"Button": {}}}]}])");
  const auto view = On<KhcLevelsView>("View");
  view->Initialize(2, 0);
  RunFor(1);

  std::vector<int> opened;
  view->Initialize(2, 5, [&](int level) { opened.push_back(level); });
  std::string labels;
  for (const auto& item : view->Levels) {
    labels += item->GetObject().Find<Label>()->Text();
    // Locked items are asked to open too, and must not reach the callback.
    item->Open();
  }
  EXPECT_EQ(labels, "12345");
  EXPECT_THAT(opened, ElementsAre(0, 1, 2));

  opened.clear();
  // The clicks come 0.45 and 1.45 seconds after Initialize. The carousel is still on level 0 at
  // the first and has settled on level 2 by the second.
  for (const float seconds : {0.45f, 1.0f}) {
    RunFor(seconds);
    On<Button>("Open")->Click();
  }
  EXPECT_THAT(opened, ElementsAre(0, 2));
}

// The expected place is the target plus the offset, (1, 0, 10) + (0, 2, 0), seen through the same
// camera.
TEST_F(ViewsTest, AFollowerStaysOverItsTarget) {
  Play(R"([{"components": {"Camera": {}}}, {"name": "Target", "position": [1, 0, 10]},
    {"components": {"Canvas": {}}, "children": [{"name": "Tag", "components": {
      "UiRect": {}, "KhcTargetFollower": {"target": "/Target", "offset": [0, 2, 0]}}}]}])");
  const Vector3 seen = Camera::Main()->WorldToScreen({1, 2, 10});
  EXPECT_THAT(Vector3(On<UiRect>("Tag")->ScreenPosition(), 0), IsAt(seen.x, seen.y, 0));
}

// The path "." means the object itself, so the line starts at (1, 0, 0). Losing the target empties
// the line but leaves the setter working, and a new target brings the line back.
TEST_F(ViewsTest, ALineLastsAsLongAsItsTarget) {
  Play(R"([{"name": "Far", "position": [0, 0, 9]}, {"name": "Near", "position": [0, 0, 2]},
    {"name": "Line", "position": [1, 0, 0], "components": {
      "KhcLineRendererSetter": {"startPoint": ".", "targetPoint": "/Far"}}}])");
  // A reference into the renderer, so that each check below sees its current points.
  const std::vector<Vector3>& points = On<LineRenderer>("Line")->points;
  EXPECT_THAT(points, ElementsAre(IsAt(1, 0, 0), IsAt(0, 0, 9)));
  World::FindObject("Far")->Destroy();
  Step(2);
  EXPECT_THAT(points, IsEmpty());
  On<Drawing::KhcLineRendererSetter>("Line")->SetTarget(TransformOf("Near"));
  Step();
  EXPECT_THAT(points, ElementsAre(IsAt(1, 0, 0), IsAt(0, 0, 2)));
}

}  // namespace
}  // namespace Kezmo::HyperCasual
