/*
 * Checks the date comparisons, where two moments share a unit only if the larger units agree as
 * well, and the digits-only time stamp.
 */
#include "framework/core/extensions/kez_date_time_ext.h"

#include <gtest/gtest.h>

namespace Kezmo::Extensions::KezDateTimeExt {
namespace {

using namespace Runtime;

constexpr auto kMoment = "2024-03-05T07:08:09.1234567";

TEST(KezDateTimeExtTest, FirstDifferenceFromTheYearDownDecides) {
  // Each letter answers one comparison, from year down to millisecond. With April against March
  // the day is 5 in both, yet the answer is n because the month differs. In the last row .1234567
  // and .1239999 share millisecond 123, and the trailing Z makes no difference.
  for (auto [other, expected] : {std::pair{"2025-03-05T07:08:09.1234567", "nnnnnnn"},
                                 {"2024-04-05T07:08:09.1234567", "ynnnnnn"},
                                 {"2024-03-06T07:08:09.1234567", "yynnnnn"},
                                 {"2024-03-05T19:08:09.1234567", "yyynnnn"},
                                 {"2024-03-05T07:59:09.1234567", "yyyynnn"},
                                 {"2024-03-05T07:08:10.1234567", "yyyyynn"},
                                 {"2024-03-05T07:08:09.1244567", "yyyyyyn"},
                                 {"2024-03-05T07:08:09.1239999Z", "yyyyyyy"}}) {
    std::string answers;
    for (auto isSame : {IsSameYear, IsSameMonth, IsSameDay, IsSameHour, IsSameMinute, IsSameSecond,
                        IsSameMillisecond}) {
      answers += isSame(DateTime::Parse(kMoment), DateTime::Parse(other)) ? 'y' : 'n';
    }
    EXPECT_EQ(answers, expected) << other;
  }
}

TEST(KezDateTimeExtTest, TimeStampHasTwentyOneDigits) {
  // Fourteen digits reach down to the second and seven more hold its fraction.
  EXPECT_EQ(ToLongTimeStampString(DateTime::Parse(kMoment)), "202403050708091234567");
}

}  // namespace
}  // namespace Kezmo::Extensions::KezDateTimeExt
