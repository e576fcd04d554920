#include "app/launch/all_types.h"
#include "framework/core/bus/kez_message_bus.h"
#include "framework/services/store/kez_update_app_version_view.h"
#include "runtime/input/input_queue.h"
#include "runtime/sdk/url_opener.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/ui_rect.h"
#include "runtime/world/scenes.h"
#include "tests/support/application_test.h"

namespace Kezmo::Presentation::View::Web::Api::Store {
namespace {

using namespace Runtime;
using Reactive::KezMessageBus;
using VersionEvents = KezUpdateAppVersionView::VersionEvents;

struct OpenedUrls : UrlOpener {
  void Open(const std::string& url) override { urls.push_back(url); }
  std::vector<std::string> urls;
};

/// The prompt as the game ships it: made by the boot scene, and kept over the first level.
class UpdatePromptTest : public Testing::ApplicationTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override { types = Launch::AllTypes(); }
  // The recorder takes the place of the platform's opener, so a tap on OK opens nothing real.
  void ProvideOutsideWorld() override { Run::Provide<UrlOpener>(opened); }

  void SetUp() override {
    contentFolder = Testing::ShippedContent();
    Launch();
    Step();
    // A hidden prompt can be inactive, and a search that left inactive objects out would miss it.
    prompt = World::FindAny<KezUpdateAppVersionView>(Inactive::Included);
  }

  void OfferUpdate(const std::string& identifier = "") {
    VersionEvents::OnUpdate update;
    update.SetApplicationIdentifier(identifier);
    KezMessageBus::Publish(update);
    // Leaves time for the prompt to become fully opaque before a test looks at it or taps it.
    RunFor(0.4f);
  }

  // Sends a press and release at the button's centre on the screen instead of calling the button,
  // so whatever lies on top there gets the tap.
  void Tap(Ref<Button> button) {
    const Vector2 position = button->GetObject().Find<UiRect>()->ScreenRect().Center();
    InputQueue::Press(0, position);
    InputQueue::Release(0, position);
    Step(3);
  }

  // SetUp doesn't replace it, so the addresses of two launches in one test add up in one list.
  std::shared_ptr<OpenedUrls> opened = std::make_shared<OpenedUrls>();
  Ref<KezUpdateAppVersionView> prompt;
};

TEST_F(UpdatePromptTest, WhileHiddenItLetsEveryTapThroughAndGoesAfterFiveSeconds) {
  Step(2);
  const auto canvas = World::CreateObject("Beneath");
  // One order below the prompt, so the prompt would take the tap first if it blocked taps while
  // hidden.
  canvas->Add<Canvas>()->sortingOrder = prompt->GetObject().Find<Canvas>()->sortingOrder - 1;
  const auto beneath = World::CreateObject("Button");
  beneath->GetTransform().SetParent(&canvas->GetTransform());
  int clicks = 0;
  beneath->Add<Button>()->OnClick().Subscribe(beneath, [&] { ++clicks; });

  Tap(prompt->OkButton());
  EXPECT_EQ(clicks, 1);
  // With the six frames of 0.02 seconds spent so far this makes about 4.8 seconds, so the prompt
  // still exists. The next 0.3 pass the five.
  RunFor(4.7f);
  EXPECT_FALSE(prompt->GetObject().IsActive());
  RunFor(0.3f);
  EXPECT_FALSE(prompt);
}

TEST_F(UpdatePromptTest, ShownLateItStillGoesFiveSecondsOfGameTimeAfterItsCreation) {
  RunFor(2);
  OfferUpdate();
  EXPECT_NE(Scenes::Active().name, "Boot");
  EXPECT_TRUE(prompt->GetObject().IsActive());
  EXPECT_EQ(prompt->GetObject().Find<Runtime::CanvasGroup>()->Alpha(), 1);

  // Frames go on at scale 0 but game time stands still. About 2.4 seconds have passed before the
  // pause and 2.4 follow it, which makes 4.8, so the prompt is still there and the last 0.3 end
  // it.
  Time::SetScale(0);
  RunFor(4);
  Time::SetScale(1);
  RunFor(2.4f);
  EXPECT_TRUE(prompt);
  RunFor(0.3f);
  EXPECT_FALSE(prompt);
}

TEST_F(UpdatePromptTest, OkOpensTheStoresPageOfTheAppThatWasOfferedLast) {
  OfferUpdate("other.app");
  Tap(prompt->OkButton());
  EXPECT_FALSE(prompt);

  // The tap ended the first prompt, so a second launch is needed to get another.
  SetUp();
  OfferUpdate("other.app");
  OfferUpdate();
  Tap(prompt->OkButton());
  EXPECT_THAT(opened->urls, testing::ElementsAre("market://details?id=other.app",
                                                 "market://details?id=com.kezmo.ostrane"));
}

TEST_F(UpdatePromptTest, CancelOpensNothing) {
  OfferUpdate();
  Tap(prompt->CancelButton());
  EXPECT_FALSE(prompt);
  EXPECT_THAT(opened->urls, testing::IsEmpty());
}

TEST_F(UpdatePromptTest, OneWithoutButtonsShowsAndGoesWhenThereIsNothingNewer) {
  Step(2);
  // Made without the shipped layout, so it has no buttons to look up and must cope with that.
  prompt = Make<KezUpdateAppVersionView>();
  OfferUpdate();
  EXPECT_TRUE(prompt->GetObject().IsActive());
  KezMessageBus::Publish(VersionEvents::OnLatest{});
  // One frame is enough here, so the event ends it and not the five-second limit.
  Step();
  EXPECT_FALSE(prompt);
}

}  // namespace
}  // namespace Kezmo::Presentation::View::Web::Api::Store
