#include <cmath>
#include <sstream>

#include "runtime/base/files.h"
#include "runtime/reflect/json_document.h"
#include "runtime/sdk/analytics_sdk.h"
#include "runtime/sdk/sdk_journal.h"
#include "runtime/sdk/social_sdk.h"
#include "runtime/world/time.h"
#include "tests/support/application_test.h"

namespace Runtime {
namespace {

class StandInsTest : public Testing::ApplicationTest {
 protected:
  static void Report(std::string name) { AnalyticsSdk::Current().Send(DesignReport{name}); }

  /// Throws when a line is no whole report.
  static std::vector<std::string> ReportedNames() {
    std::vector<std::string> names;
    std::istringstream lines(Files::Read(SdkJournal::Path()));
    for (std::string line; std::getline(lines, line);) {
      names.push_back(JsonDocument(line, "line").Root().At("name").AsText());
    }
    return names;
  }
};

TEST_F(StandInsTest, EveryCallIsOneLineAndOutlastsTheRun) {
  // Belongs to the run before Launch, and its line must still come first in the file. The line
  // break inside the id has to be escaped, or one call would take two lines.
  AnalyticsSdk::Current().SetUserId("two\n\"lines\"");
  Launch();
  AnalyticsSdk& sdk = AnalyticsSdk::Current();
  sdk.Send(ProgressionReport{ProgressionReport::Status::Complete, "Level-4", 7});
  sdk.Send(DesignReport{"jump", 1.5f});
  // JSON has no NaN, so the expected line leaves the value out.
  sdk.Send(DesignReport{"fall", NAN});
  sdk.Send(AdReport{AdReport::Action::FailedShow, AdReport::Type::Banner, "fake", "top", 9,
                    AdReport::Reason::NoFill});
  // The callback waits for a later frame: right after Start the SDK is not ready, and the
  // activation line carries a later time.
  SocialSdk::Current().Start([] { SocialSdk::Current().ReportActivation(); });
  EXPECT_FALSE(SocialSdk::Current().IsReady());
  Step(2);
  EXPECT_TRUE(SocialSdk::Current().IsReady());

  EXPECT_EQ(Files::Read(dataFolder / "analytics.jsonl"),
            R"({"seconds":0.0,"sdk":"analytics","call":"user","id":"two\n\"lines\""}
{"seconds":0.0,"sdk":"analytics","call":"progression","status":"Complete","name":"Level-4","score":7}
{"seconds":0.0,"sdk":"analytics","call":"design","name":"jump","value":1.5}
{"seconds":0.0,"sdk":"analytics","call":"design","name":"fall"}
{"seconds":0.0,"sdk":"analytics","call":"ad","action":"FailedShow","type":"Banner","provider":"fake","placement":"top","duration":9,"reason":"NoFill"}
{"seconds":0.0,"sdk":"social","call":"start"}
{"seconds":0.02,"sdk":"social","call":"activation"}
)");
}

TEST_F(StandInsTest, AFullJournalKeepsItsNewestWholeLines) {
  const auto nameOf = [](int number) { return std::string(5000, 'x') + std::to_string(number); };
  for (int number = 0; number < 120; ++number) {
    Report(nameOf(number));
    // Checked after each report, since the file must not exceed the limit even for a while.
    ASSERT_LE(std::filesystem::file_size(SdkJournal::Path()), SdkJournal::kSizeLimit);
  }
  const std::vector<std::string> names = ReportedNames();
  EXPECT_GT(names.size(), 20u);
  // The names left must be the last ones without a gap: if 50 remain, they run from 70 to 119.
  int number = 120 - static_cast<int>(names.size());
  for (const std::string& name : names) EXPECT_EQ(name, nameOf(number++));
}

TEST_F(StandInsTest, HalfALineIsDropped) {
  // The second line has no end, so appending straight after it would spoil the next report as
  // well.
  Files::Write(SdkJournal::Path(), "{\"name\":\"whole\"}\n{\"name\":\"ha");
  Report("next");
  EXPECT_THAT(ReportedNames(), ::testing::ElementsAre("whole", "next"));
}

TEST_F(StandInsTest, FailedWritesWarnOnceAndLaterOnesGoThrough) {
  // A folder at the journal's path makes each write fail; two lost reports give one warning.
  std::filesystem::create_directories(SdkJournal::Path());
  Report("lost");
  Report("lost too");
  EXPECT_EQ(TakeLog(Log::Level::Warning).size(), 1u);

  std::filesystem::remove(SdkJournal::Path());
  // With its other fields this line is longer than the whole limit, so it is dropped, and the next
  // one must still be written.
  Report(std::string(SdkJournal::kSizeLimit, 'x'));
  Report("kept");
  EXPECT_THAT(ReportedNames(), ::testing::ElementsAre("kept"));
}

TEST_F(StandInsTest, TimersCountRealTimeWithoutTheirPauses) {
  AnalyticsSdk& sdk = AnalyticsSdk::Current();
  // With game time standing still, only real time can move the timer.
  Time::SetScale(0);
  sdk.StartTimer("ad");
  sdk.ResumeTimer("never started");
  RunFor(1);
  sdk.PauseTimer("ad");
  RunFor(3);
  // Pausing twice or resuming twice changes nothing, so the sum is 1000 + 500 = 1500 ms. Stopping
  // forgets the timer, so a second stop gives 0.
  sdk.PauseTimer("ad");
  sdk.ResumeTimer("ad");
  RunFor(0.5f);
  sdk.ResumeTimer("ad");
  EXPECT_EQ(sdk.StopTimer("ad"), 1500);
  EXPECT_EQ(sdk.StopTimer("ad"), 0);
  EXPECT_EQ(sdk.StopTimer("never started"), 0);
}

}  // namespace
}  // namespace Runtime
