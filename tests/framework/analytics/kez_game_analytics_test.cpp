/*
 * Checks how the game's analytics calls are translated for the SDK underneath. A recording SDK
 * takes the place of the real one and turns most calls into short texts, so a test can compare
 * whole sequences at once. Ad reports are kept as they are, the latest replacing the one before,
 * because their fields are checked one by one.
 */
#include "framework/analytics/kez_game_analytics.h"

#include "runtime/sdk/analytics_sdk.h"
#include "tests/support/application_test.h"

namespace Kezmo::GameAnalytics {
namespace {

using namespace Runtime;
using namespace Analytics::Model;
using ::testing::ElementsAre;

/// Notes each call, with enumerations as their numbers.
struct RecordingSdk : AnalyticsSdk {
  void Start() override { Note("start"); }
  void SetUserId(const std::string& userId) override { Note("user " + userId); }
  void Send(const ProgressionReport& report) override {
    // A score left out is noted as -1, which sets it apart from a real score of 0.
    Note(fmt::format("{} {} {}", int(report.status), report.name, report.score.value_or(-1)));
  }
  void Send(const DesignReport& report) override {
    Note(fmt::format("{} {}", report.name, report.value.value_or(-1)));
  }
  void Send(const AdReport& report) override { ad = report; }
  void StartTimer(const std::string& key) override { Note("start " + key); }
  void PauseTimer(const std::string& key) override { Note("pause " + key); }
  void ResumeTimer(const std::string& key) override { Note("resume " + key); }
  // The key's length serves as a recognisable time: "ad" gives 2, which shows that the SDK's
  // answer is passed through to the caller.
  std::int64_t StopTimer(const std::string& key) override { return std::ssize(key); }

  void Note(std::string call) { calls.push_back(std::move(call)); }

  std::vector<std::string> calls;
  AdReport ad;
};

class KezGameAnalyticsTest : public Testing::ApplicationTest {
 protected:
  void ProvideOutsideWorld() override { Run::Provide<AnalyticsSdk>(sdk); }

  std::shared_ptr<RecordingSdk> sdk = std::make_shared<RecordingSdk>();
};

TEST_F(KezGameAnalyticsTest, StartsTheSdkOnceAndAgainForEachUserId) {
  // The service is already initialized when first asked for, which accounts for the first "start"
  // below.
  EXPECT_TRUE(KezGameAnalytics::Instance()->IsInitialized());
  KezGameAnalytics::Instance()->Initialize("ada");
  // An empty id starts the SDK again but neither reaches it as a user nor replaces "ada".
  KezGameAnalytics::Instance()->Initialize("");
  EXPECT_EQ(KezGameAnalytics::Instance()->UserId(), "ada");
  EXPECT_THAT(sdk->calls, ElementsAre("start", "user ada", "start", "start"));
}

TEST_F(KezGameAnalyticsTest, ReportsLevelsDesignEventsAndTimers) {
  const auto analytics = KezGameAnalytics::Instance();
  // Drops the call noted when the service started, so that the list below holds just this test's
  // calls.
  sdk->calls.clear();
  analytics->LevelStart(0);
  analytics->LevelSuccess(4);
  analytics->LevelFail(12);
  // Level start, success and fail go out as 1, 2 and 3. A status of 4 is outside that range and
  // goes out as 0, with name and score intact.
  analytics->NewProgressionEvent(KezAnalyticsProgressionStatus(4), "boss", 70);
  analytics->NewDesignEvent("jump");
  analytics->NewDesignEvent("jump", 1.5f);
  analytics->StartTimer("ad");
  analytics->PauseTimer("ad");
  analytics->ResumeTimer("ad");
  EXPECT_EQ(analytics->StopTimer("ad"), 2);
  EXPECT_THAT(sdk->calls, ElementsAre("1 Level-0 -1", "2 Level-4 -1", "3 Level-12 -1", "0 boss 70",
                                      "jump -1", "jump 1.5", "start ad", "pause ad", "resume ad"));
}

TEST_F(KezGameAnalyticsTest, TranslatesAdValuesAndSendsUnknownOnesAsZero) {
  struct Row {
    int ours, action, type, reason;
  };
  // The first entry spells out its type so that the plain braces after it can be read as rows too.
  // The same number is used for action, type and error: 1 becomes action 6, while type 3 becomes
  // 4. The rows for -1 and 7 lie past both ends and give 0 throughout.
  for (const auto [ours, action, type, reason] : {Row{-1, 0, 0, 0},
                                                  {0, 0, 0, 0},
                                                  {1, 6, 1, 1},
                                                  {2, 2, 2, 2},
                                                  {3, 3, 4, 3},
                                                  {4, 1, 6, 4},
                                                  {5, 5, 0, 5},
                                                  {6, 4, 0, 6},
                                                  {7, 0, 0, 0}}) {
    KezGameAnalytics::Instance()->NewAdEvent(KezAdAction(ours), KezAdType(ours), "", "",
                                             KezAdError(ours));
    const AdReport& ad = sdk->ad;
    // Reading the reason with value() would throw if it were absent, so an unknown error is still
    // sent as a reason, namely 0. The outer parentheses keep the commas in the braces from
    // splitting the macro's arguments.
    EXPECT_THAT((std::array{int(ad.action), int(ad.type), int(ad.noAdReason.value())}),
                ElementsAre(action, type, reason))
        << ours;
  }

  // A number as the fifth argument is a duration, and such a report carries no reason at all.
  KezGameAnalytics::Instance()->NewAdEvent(KezAdAction::Show, KezAdType::Video, "fake", "top", 30);
  EXPECT_EQ(std::tie(sdk->ad.provider, sdk->ad.placement, sdk->ad.duration, sdk->ad.noAdReason),
            std::tuple("fake", "top", 30, std::nullopt));
}

}  // namespace
}  // namespace Kezmo::GameAnalytics
