/*
 * Checks the ads manager, the offline provider and the behaviour that providers share, without a
 * real ad network. SetUp launches the application and counts initialization announcements on the
 * message bus from then on. The tests make their own providers, set their switches before
 * initializing or asking them for anything, and then look at configuration, analytics links,
 * logged messages and the fallback to the fake provider.
 */
#include "framework/services/ads/kez_ads_manager.h"
#include "framework/services/types.h"
#include "tests/support/application_test.h"

namespace Kezmo::Monetization::Ads {
namespace {

using namespace Runtime;
using ::testing::ElementsAre;

/// A network's provider, as far as the base can tell.
class Provider : public KezFakeAdsProvider {
 public:
  using KezAdsProviderBase::FakeAdsProvider;
  using KezAdsProviderBase::SetCurrentAdUnitId;
  using KezAdsProviderBase::SetIsInitialized;

  // NOLINTNEXTLINE(bugprone-parent-virtual-call): the base is what is under test.
  void Initialize() override { KezAdsProviderBase::Initialize(); }
  // Both answers come from plain fields, so a test can choose the platform and the kind of ads.
  bool IsSupportedPlatform() const override { return isSupported; }
  bool IsTestAdsEnabled() const override { return showsTestAds; }

  bool isSupported = true;
  bool showsTestAds = false;
};

// Writes timer calls down in order, so that a test can compare the whole sequence.
struct TimerRecorder : GameAnalytics::KezGameAnalytics {
  void PauseTimer(const std::string& key) override { calls.push_back("pause " + key); }
  void ResumeTimer(const std::string& key) override { calls.push_back("resume " + key); }

  std::vector<std::string> calls;
};

class AdsTest : public Testing::ApplicationTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override { RegisterServicesTypes(types); }

  void SetUp() override {
    Launch();
    Reactive::KezMessageBus::OnEvent<Events::KezAdsEvents::OnInitialized>().Subscribe(
        Owner::TheRun(), [this](auto&) { ++announcements; });
  }

  int announcements = 0;
};

// The coroutine holds its own reference to the provider, but the two result pointers must stay
// valid until it ends.
Task<> ShowEveryKind(Ref<IKezAdsProvider> provider, std::vector<Model::KezAdShowResult>* results,
                     Model::KezRewardedAdShowResult* rewarded) {
  results->push_back(co_await provider->ShowBannerAdAsync());
  results->push_back(co_await provider->ShowInterstitialAdAsync());
  *rewarded = co_await provider->ShowRewardedAdAsync();
  // The list keeps only what all kinds of ads share, so the reward itself is read through
  // `rewarded`.
  results->push_back(*rewarded);
}

TEST_F(AdsTest, TheOfflineProviderSucceedsWithoutAFramePassing) {
  const auto offline = KezAdsManager::Instance()->Offline();
  // Nothing was announced during SetUp; asking for the offline provider is what initializes it.
  EXPECT_EQ(announcements, 1);
  EXPECT_FALSE(offline->Analytics());

  std::vector<Model::KezAdShowResult> results;
  Model::KezRewardedAdShowResult rewarded;
  // No frame is stepped after this, so all three results must be there when Start returns.
  Tasks::Start(offline, ShowEveryKind(offline, &results, &rewarded));
  // Stops the test here if results are lacking, as the loop below would pass on an empty list.
  ASSERT_EQ(results.size(), 3u);
  for (const auto& result : results) {
    EXPECT_TRUE(result.IsLoaded && result.IsClosed);
    EXPECT_FALSE(result.IsFailed || result.IsOpened || result.IsClicked || result.Exception);
  }
  EXPECT_TRUE(rewarded.IsReceivedReward);
  EXPECT_EQ(rewarded.Amount, 0);
  EXPECT_FALSE(rewarded.Type);
}

TEST_F(AdsTest, AdsAreEnabledOnlyOnceAProviderAndItsConfigurationAreFound) {
  const auto manager = Make<KezAdsManager>();
  // Without a provider on its object the manager is off and logs nothing; with one, the
  // configuration is looked up and its absence is an error.
  EXPECT_FALSE(manager->IsEnabled());

  const auto provider = manager->GetObject().Add<Provider>();
  EXPECT_FALSE(manager->IsEnabled());
  EXPECT_THAT(TakeErrors(),
              ElementsAre(testing::EndsWith(
                  "Could not find any 'KezAdsConfig' file under 'Monetization/Ads/' path")));

  WriteContent("resources/Other/KezAdsConfig", R"({"type": "KezAdsConfig"})");
  // The directory is relative to the resources folder and ends with a slash.
  provider->SetDirectory("Other/");
  EXPECT_TRUE(manager->IsEnabled());
  provider->Config()->SetIsEnabled(false);
  EXPECT_FALSE(manager->IsEnabled());
}

TEST_F(AdsTest, TestAdsHaveAdUnitsOfTheirOwn) {
  WriteContent("resources/Monetization/Ads/KezAndroidAdUnitIds",
               R"({"type": "KezAdUnitIds", "bannerAdUnitId": "real"})");
  WriteContent("resources/Monetization/Ads/KezAndroidTestAdUnitIds",
               R"({"type": "KezAdUnitIds", "bannerAdUnitId": "trial"})");
  for (const auto& [showsTestAds, banner] : {std::pair{false, "real"}, {true, "trial"}}) {
    // A fresh provider for each case, with its switch set first, so no earlier lookup can
    // influence the answer.
    const auto provider = Make<Provider>();
    provider->showsTestAds = showsTestAds;
    EXPECT_EQ(provider->AdUnitIds()->BannerAdUnitId(), banner);
  }
}

TEST_F(AdsTest, ASupportedProviderLinksAnalyticsAndAnnouncesOnlyAChange) {
  const auto provider = Make<Provider>();
  provider->Initialize();
  provider->Construct({nullptr});
  // An object of the wrong type is refused, and the analytics link from the call before stays as
  // it was.
  EXPECT_THROW(provider->Construct({provider}), InvalidCastError);
  EXPECT_EQ(provider->Analytics(), GameAnalytics::KezGameAnalytics::Instance());
  EXPECT_FALSE(provider->IsInitialized());

  provider->SetIsInitialized(true);
  // The value is already true, so this second call must not announce anything.
  provider->SetIsInitialized(true);
  EXPECT_EQ(announcements, 1);
}

TEST_F(AdsTest, OnAnUnsupportedPlatformTheFakeStandsInAndNothingIsLookedUp) {
  // Fetched before the provider is made, because Provider is a KezFakeAdsProvider as well.
  const auto fake = KezFakeAdsProvider::Instance();
  const auto provider = Make<Provider>();
  // Has to be set before Initialize, which chooses between the provider and the fake.
  provider->isSupported = false;
  provider->Initialize();
  EXPECT_TRUE(provider->IsInitialized());
  EXPECT_EQ(provider->FakeAdsProvider(), fake);
  EXPECT_THAT(TakeLog(Log::Level::Warning),
              ElementsAre(testing::EndsWith(
                  "Linux is unsupported platform for 'Kez Ads'. Using fake one.")));

  // Both stay empty on such a platform, though a configuration that is set by hand is still handed
  // out.
  EXPECT_FALSE(provider->Config());
  EXPECT_FALSE(provider->AdUnitIds());
  provider->SetConfig(Assets::Create<KezAdsConfig>());
  EXPECT_TRUE(provider->Config());
}

TEST_F(AdsTest, TheCurrentAdUnitsTimerFollowsTheApplicationsPauses) {
  const auto analytics = Make<TimerRecorder>();
  const auto provider = Make<Provider>();
  provider->Construct({analytics});
  // The first round has no current ad unit, so its pause and resume leave no call behind; only the
  // second round is recorded.
  for (const auto& adUnitId : {std::optional<std::string>(), {"unit"}}) {
    provider->SetCurrentAdUnitId(adUnitId);
    application->SetPaused(true);
    application->SetPaused(false);
  }
  EXPECT_THAT(analytics->calls, ElementsAre("pause unit", "resume unit"));
}

}  // namespace
}  // namespace Kezmo::Monetization::Ads
