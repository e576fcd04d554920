/*
 * Checks the order in which the initializer starts the social SDK, reports activation and turns
 * logging on, using a scripted SDK that notes its calls and lets the test decide when the start
 * ends.
 */
#include "framework/analytics/kez_facebook_initializer.h"

#include "runtime/sdk/social_sdk.h"
#include "tests/support/application_test.h"

namespace Kezmo::Facebook {
namespace {

using namespace Runtime;
using ::testing::ElementsAre;

struct ScriptedSdk : SocialSdk {
  void Start(std::function<void()> onFinished) override {
    calls.push_back("start");
    // Holding the callback back lets a test pause, resume or destroy the component before the
    // start finishes.
    finish = std::move(onFinished);
  }
  bool IsReady() const override { return isReady; }
  void ReportActivation() override { calls.push_back("activate"); }
  void SetAutomaticLogging(bool on) override { calls.push_back(on ? "logging on" : "logging off"); }

  bool isReady = false;
  std::function<void()> finish;
  std::vector<std::string> calls;
};

class SocialStartUpTest : public Testing::ApplicationTest {
 protected:
  void ProvideOutsideWorld() override { Run::Provide<SocialSdk>(sdk); }

  void PauseAndResume() {
    application->SetPaused(true);
    application->SetPaused(false);
  }

  std::shared_ptr<ScriptedSdk> sdk = std::make_shared<ScriptedSdk>();
};

TEST_F(SocialStartUpTest, ActivatesOnceTheSdkIsReadyAndOnEveryResume) {
  Make<KezFacebookInitializer>();
  // This resume leaves no call behind, because the SDK isn't ready yet. The one after the finish
  // adds the second activation.
  PauseAndResume();
  sdk->isReady = true;
  sdk->finish();
  PauseAndResume();
  EXPECT_THAT(sdk->calls, ElementsAre("start", "activate", "logging on", "activate"));
}

TEST_F(SocialStartUpTest, AReadySdkIsNotStartedAgain) {
  sdk->isReady = true;
  Make<KezFacebookInitializer>();
  EXPECT_THAT(sdk->calls, ElementsAre("activate"));
}

TEST_F(SocialStartUpTest, AFailedStartIsLoggedEvenAfterTheComponentHasGone) {
  Make<KezFacebookInitializer>()->Destroy();
  Step();
  // The callback must not rely on the component, which is gone by now. With the SDK still not
  // ready it logs the error, yet logging is switched on all the same.
  sdk->finish();
  EXPECT_THAT(TakeErrors(), ElementsAre("Failed to Initialize the Facebook SDK"));
  EXPECT_THAT(sdk->calls, ElementsAre("start", "logging on"));
}

}  // namespace
}  // namespace Kezmo::Facebook
