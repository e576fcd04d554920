/*
 * Writes log lines to a real file in the data folder and to captured standard error, then compares
 * whole lines. Whole lines can be compared because a clock that stands still is provided in place
 * of the real one. A test first names the file with Log::KeepIn, then logs, then reads the file
 * back through KeptLines and the lines in memory through TakeLog.
 */
#include "runtime/base/log.h"

#include <sstream>

#include "runtime/base/date_time.h"
#include "runtime/base/files.h"
#include "tests/support/application_test.h"

namespace Runtime {
namespace {

using namespace ::testing;

class FixedClock : public WallClock {
  DateTime UniversalNow() const override {
    return {2024, 3, 1, 18, 2, 3, DateTime::Kind::Universal};
  }
  // One hour ahead of universal time, so 18:02:03 on the clock must appear as 19:02:03 in the
  // file.
  TimeSpan OffsetAt(DateTime /*universal*/) const override { return TimeSpan::Parse("1:00"); }
};

class LogTest : public Testing::ApplicationTest {
 protected:
  void ProvideOutsideWorld() override { Run::Provide<WallClock>(std::make_shared<FixedClock>()); }

  std::vector<std::string> KeptLines() const {
    std::vector<std::string> lines;
    std::istringstream text(Files::Read(file));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
  }

  const std::filesystem::path file = dataFolder / "log.txt";
};

TEST_F(LogTest, InfoReachesTheFileAndTheListenersButNotStandardError) {
  // Info lies below this level, so it must be missing from standard error yet present in the file
  // and in TakeLog.
  Log::PrintFrom(Log::Level::Warning);
  Log::KeepIn(file);
  internal::CaptureStderr();
  Log::Info("FireMessage : {}", "fire rate");
  // The third argument goes in front of the text, giving "Gate: is stuck".
  Log::Write(Log::Level::Warning, "is stuck", "Gate");
  Log::Error("gone");
  EXPECT_EQ(internal::GetCapturedStderr(), "warning: Gate: is stuck\nerror: gone\n");

  EXPECT_THAT(KeptLines(), ElementsAre("2024-03-01 19:02:03 info: FireMessage : fire rate",
                                       "2024-03-01 19:02:03 warning: Gate: is stuck",
                                       "2024-03-01 19:02:03 error: gone"));
  EXPECT_THAT(TakeLog(Log::Level::Info), ElementsAre("FireMessage : fire rate"));
  TakeErrors();
}

TEST_F(LogTest, AFullFileKeepsItsNewestWholeLines) {
  Log::KeepIn(file);
  const std::string filler(1000, 'x');
  for (int number = 0; number < 1000; ++number) {
    // A line takes about 1,030 bytes, so the loop writes roughly a million in total.
    Log::Info("{} {}", filler, number);
    ASSERT_LE(std::filesystem::file_size(file), Log::kFileSizeLimit);
  }
  const std::vector<std::string> lines = KeptLines();
  EXPECT_GT(lines.size(), 100u);
  // If 400 lines are left, the first must be number 600. Counting up from there proves that no
  // line is missing, cut or out of order up to 999.
  int number = 1000 - static_cast<int>(lines.size());
  for (const std::string& line : lines) {
    EXPECT_EQ(line, fmt::format("2024-03-01 19:02:03 info: {} {}", filler, number++));
  }
}

TEST_F(LogTest, AFileThatCantBeWrittenCostsOneWarningAndTheLinesStillGoOut) {
  // A folder at the file's own path makes opening it for writing fail.
  std::filesystem::create_directories(file);
  Log::PrintFrom(Log::Level::Warning);
  Log::KeepIn(file);
  internal::CaptureStderr();
  Log::Info("lost");
  Log::Info("lost too");
  const std::string printed = internal::GetCapturedStderr();
  EXPECT_THAT(printed, StartsWith("warning: Couldn't add to " + file.string()));
  EXPECT_EQ(std::ranges::count(printed, '\n'), 1);
  EXPECT_THAT(TakeLog(Log::Level::Info), ElementsAre("lost", "lost too"));
  EXPECT_THAT(TakeLog(Log::Level::Warning), SizeIs(1));

  // The folder is empty, so it can be removed. The next line then reaches the file without another
  // KeepIn, while the two lost lines stay lost.
  std::filesystem::remove(file);
  Log::Info("kept");
  EXPECT_THAT(KeptLines(), ElementsAre("2024-03-01 19:02:03 info: kept"));
}

}  // namespace
}  // namespace Runtime
