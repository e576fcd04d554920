/*
 * Checks that dates, time spans and GUIDs turn into text and back without loss, and that faulty
 * text is refused. Dates of the local kind depend on the clock's offset, so the date tests run
 * against a fixed clock, which gives the same results on every machine.
 */
#include "runtime/base/date_time.h"

#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/base/errors.h"
#include "runtime/base/guid.h"
#include "runtime/base/run.h"

namespace Runtime {
namespace {

using enum DateTime::Kind;

/// Three and a half hours behind universal time, and an hour less from July 2024 on.
class FixedClock : public WallClock {
  DateTime UniversalNow() const override { return {2024, 3, 1, 1, 2, 3, Universal}; }
  TimeSpan OffsetAt(DateTime universal) const override {
    return TimeSpan::Parse(universal.Ticks() < DateTime(2024, 7, 1).Ticks() ? "-3:30" : "-2:30");
  }
};

class DateTimeTest : public ::testing::Test {
  // The run member exists before SetUp is called, so the clock is provided to this test's own run.
  void SetUp() override { Runtime::Run::Provide<WallClock>(std::make_shared<FixedClock>()); }
  Runtime::Run run;
};

TEST_F(DateTimeTest, TextKeepsTicksAndKind) {
  // The second and third rows hold single ticks of 100 nanoseconds at the edges of a second. Now
  // is 01:02:03 less 3:30, which falls on the leap day before. The August date gets the later
  // offset, so the offset must be looked up for the date and not for today.
  const std::pair<DateTime, const char*> cases[] = {
      {DateTime(), "0001-01-01T00:00:00.0000000"},
      {DateTime(621'355'968'000'000'001, Universal), "1970-01-01T00:00:00.0000001Z"},
      {DateTime(3'155'378'975'999'999'999), "9999-12-31T23:59:59.9999999"},
      {DateTime::Now(), "2024-02-29T21:32:03.0000000-03:30"},
      {DateTime(2024, 8, 1, 12, 0, 0, Local), "2024-08-01T12:00:00.0000000-02:30"},
  };
  for (const auto& [date, text] : cases) {
    EXPECT_EQ(date.ToText(), text);
    EXPECT_EQ(DateTime::Parse(text), date) << text;
  }
}

// 03:02:03 at two hours ahead is 01:02:03 universal, the clock's present moment.
TEST_F(DateTimeTest, ATextFromAnotherZoneGivesTheLocalTimeOfThatMoment) {
  EXPECT_EQ(DateTime::Parse("2024-03-01T03:02:03+02:00"), DateTime::Now());
}

TEST_F(DateTimeTest, RefusesWhatIsNoDate) {
  // The last text is a valid date and time, but 14 hours earlier lies before year 1.
  for (const char* text : {"", "soon", "2023-02-29", "0000-01-01", "2024-01-01T24:00",
                           "2024-01-01Zx", "99999999999-01-01", "0001-01-01T00:00:00+14:00"}) {
    EXPECT_THROW(DateTime::Parse(text), FormatError) << text;
  }
  // Cut down to one byte, 257 would become 1 and pass for January.
  EXPECT_THROW(DateTime(2024, 257, 1), ArgumentOutOfRangeError);
}

TEST(TimeSpanTest, TextKeepsEveryTick) {
  // 93784.5 seconds are 86400 + 7200 + 180 + 4.5. The smallest 64-bit number has no positive
  // counterpart, so it can't be written by negating it first. For the same reason its digits
  // without the minus are refused below.
  const std::pair<TimeSpan, const char*> cases[] = {
      {{}, "00:00:00"},
      {TimeSpan::FromSeconds(93'784.5), "1.02:03:04.5000000"},
      {{-1}, "-00:00:00.0000001"},
      {{std::numeric_limits<std::int64_t>::min()}, "-10675199.02:48:05.4775808"},
  };
  for (const auto& [span, text] : cases) {
    EXPECT_EQ(span.ToText(), text);
    EXPECT_EQ(TimeSpan::Parse(text), span) << text;
  }
  for (const char* text : {"", "1:60", "24:00:00", "1.", "1:2:3.", "10675199.02:48:05.4775808"}) {
    EXPECT_THROW(TimeSpan::Parse(text), FormatError) << text;
  }
}

TEST(GuidTest, NewOnesDifferAndHaveTheUsualForm) {
  EXPECT_NE(Guid::New(), Guid::New());
  // The fixed 4 is the version of a random GUID, and the digit from 8 to b holds its variant.
  EXPECT_THAT(Guid::New().ToText(),
              ::testing::MatchesRegex(
                  "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

}  // namespace
}  // namespace Runtime
