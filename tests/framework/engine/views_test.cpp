/*
 * Checks how views show and hide themselves through their canvas group and active state, how the
 * boot view puts itself in front of other canvases, and how an image's fill amount becomes a text.
 * Fades need frames to pass and are tested around their last frame, while the instant changes are
 * checked with no frame in between. The percent view is driven by setting the fill amount and
 * stepping once.
 */
#include <cmath>
#include <limits>

#include "framework/engine/views/kez_boot_view.h"
#include "framework/engine/views/kez_image_percent_view.h"
#include "tests/framework/engine/engine_test.h"

namespace Kezmo::Presentation::View {
namespace {

using ViewsTest = EngineTest;

// Hiding a view like this one switches off its canvas group but leaves its object active.
struct AlwaysActiveView : KezBaseView {
  AlwaysActiveView() { SetCanChangeVisibilitySelf(false); }
};

TEST_F(ViewsTest, FadesInRealTimeAndBlocksThePointerOnlyOnceItIsShown) {
  const auto view = Make<KezBaseView>("View");
  Time::SetScale(0);
  view->Hide();
  const auto group = On<CanvasGroup>("View");
  RunFor(0.24f);
  // Interaction stops as soon as hiding begins, but the view keeps catching the pointer until the
  // fade has ended, so clicks do not fall through a view that can still be seen.
  EXPECT_TRUE(!group->interactable && group->blocksPointer && view->GetObject().IsActive());
  Step();
  EXPECT_FALSE(group->Alpha() > 0 || group->blocksPointer || view->GetObject().IsActive());

  view->Show();
  RunFor(0.24f);
  // Showing is the mirror image: the object and its interaction are on from the start, and the
  // pointer is blocked only when alpha has reached 1.
  EXPECT_TRUE(group->interactable && !group->blocksPointer && view->GetObject().IsActive());
  Step();
  EXPECT_TRUE(group->Alpha() == 1 && group->blocksPointer);
}

TEST_F(ViewsTest, AFadeThatInterruptsTheOppositeOneHasTheLastWord) {
  const auto view = Make<KezBaseView>("View");
  for (const bool shown : {true, false}) {
    shown ? view->Hide() : view->Show();
    RunFor(0.1f);
    shown ? view->Show() : view->Hide();
    // This runs past the end of both fades, so an interrupted one that was still alive would have
    // finished and left its own state behind.
    RunFor(0.3f);
    const auto group = On<CanvasGroup>("View");
    EXPECT_EQ(group->Alpha(), shown ? 1 : 0);
    EXPECT_THAT(
        (std::array{view->GetObject().IsActive(), group->interactable, group->blocksPointer}),
        ::testing::Each(shown));
  }
}

TEST_F(ViewsTest, InstantChangesLeaveTheAlphaAndMayLeaveTheObjectActive) {
  const Ref<KezBaseView> plain = Make<KezBaseView>();
  for (const auto& view : {plain, Ref<KezBaseView>(Make<AlwaysActiveView>())}) {
    view->HideInstantly();
    const auto group = view->GetObject().Find<CanvasGroup>();
    // Alpha stays at 1 because the instant calls only switch the flags and, where the view allows
    // it, the object.
    EXPECT_TRUE(group->Alpha() == 1 && !group->interactable && !group->blocksPointer);
    EXPECT_EQ(view->GetObject().IsActive(), view != plain);
    view->ShowInstantly();
    EXPECT_TRUE(view->GetObject().IsActive() && group->interactable && group->blocksPointer);
  }
}

TEST_F(ViewsTest, TheBootViewCoversEveryActiveCanvasUntilItIsDestroyed) {
  // The view takes one more than the highest order among the active canvases, its own included: 10
  // + 1 = 11 and 15 + 1 = 16. The inactive canvas with 99 does not count.
  for (const auto& [own, expected] : {std::pair{0, 11}, {15, 16}}) {
    Play(R"([{"name": "Boot", "components": {"CanvasGroup": {"alpha": 0}, "KezBootView": {},
              "Canvas": {"sortingOrder": )" +
         std::to_string(own) + R"(}}},
             {"components": {"Canvas": {"sortingOrder": 10}}},
             {"active": false, "components": {"Canvas": {"sortingOrder": 99}}}])");
    EXPECT_EQ(On<Canvas>("Boot")->sortingOrder, expected);
  }
  const auto group = On<CanvasGroup>("Boot");
  EXPECT_EQ(group->Alpha(), 1);
  On<KezBootView>("Boot")->Destroy();
  Step();
  EXPECT_FALSE(group->Alpha() > 0 || group->interactable || group->blocksPointer);
}

TEST_F(ViewsTest, ThePercentViewRoundsDownAndWritesOnlyOnAChange) {
  const auto label = PlayWith<Label>(
      R"("Image": {}, "Label": {}, "KezImagePercentView": {"format": "{0}%", "text": ".", "image": "."})");
  // The percentage is cut, not rounded: 0.999 gives 99.9 and shows as 99%.
  for (const auto& [fill, text] : {std::pair{0.999f, "99%"}, {1, "100%"}, {0.004f, "0%"}}) {
    On<Image>("It")->fillAmount = fill;
    Step();
    EXPECT_EQ(label->Text(), text);
  }
  // The fill amount has not changed since the last frame, so the view must not write over a text
  // set by others.
  label->SetText("untouched");
  Step();
  EXPECT_EQ(label->Text(), "untouched");
}

TEST_F(ViewsTest, ThePercentViewShowsNaNAsNothingAndClampsWhatNoIntegerHolds) {
  const auto label = PlayWith<Label>(
      R"("Image": {}, "Label": {}, "KezImagePercentView": {"format": "{0}%", "text": ".", "image": "."})");
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // Converting NaN or a number out of range to int is undefined in C++, so these need rules of
  // their own. 3e7 becomes 3e9 percent, above the largest int of 2147483647, and is held there.
  // -0.009 is -0.9 percent and is cut towards zero, not down to -1.
  for (const auto& [fill, text] : {std::pair{std::nanf(""), "0%"},
                                   {-0.009f, "0%"},
                                   {kInfinity, "2147483647%"},
                                   {-kInfinity, "-2147483648%"},
                                   {3e7f, "2147483647%"},
                                   {-3e7f, "-2147483648%"}}) {
    On<Image>("It")->fillAmount = fill;
    Step();
    EXPECT_EQ(label->Text(), text) << fill;
  }
}

}  // namespace
}  // namespace Kezmo::Presentation::View
