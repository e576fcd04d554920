/*
 * Keeps time as a count of 100 ns ticks from the start of year 1, and turns that count into
 * calendar fields and text and back. Parsing goes through a Scanner, which eats a text from the
 * front and throws at the first thing that doesn't fit; writing goes through DateTime::Format,
 * which time spans borrow for their part below a day. Local time is universal time plus an offset
 * from Clock().
 */
#include "runtime/base/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include <fmt/core.h>

#include "runtime/base/errors.h"
#include "runtime/base/run.h"

namespace Runtime {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kSecond = TimeSpan::kTicksPerSecond;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
// The days from 0001-01-01 to 1970-01-01, where system_clock and time_t start counting.
constexpr std::int64_t kUnixEpoch = 719'162 * kDay;
constexpr std::int64_t kLastTick = 3'652'059 * kDay - 1;
constexpr std::size_t kFractionDigits = 7;

class SystemClock : public WallClock {
 public:
  DateTime UniversalNow() const override {
    using Ticks = chrono::duration<std::int64_t, std::ratio<1, kSecond>>;
    const auto sinceEpoch = chrono::system_clock::now().time_since_epoch();
    return DateTime(kUnixEpoch + chrono::duration_cast<Ticks>(sinceEpoch).count(),
                    DateTime::Kind::Universal);
  }

  TimeSpan OffsetAt(DateTime universal) const override {
    const std::time_t seconds = (universal.Ticks() - kUnixEpoch) / kSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    // Drops odd seconds, as WallClock promises whole minutes and ToText writes no finer offset:
    // 1172 s become 19 minutes.
    return {local.tm_gmtoff / 60 * kMinute};
  }
};

// Looks the clock up on each call, so that the present run's own clock goes before the system's.
const WallClock& Clock() {
  static const SystemClock system;
  const WallClock* provided = Run::Find<WallClock>();
  return provided ? *provided : system;
}

std::int64_t OffsetAtUniversal(std::int64_t ticks) {
  // Callers add or subtract offsets first, which near either end of the calendar gives ticks that
  // the DateTime constructor would refuse.
  const std::int64_t inCalendar = std::clamp<std::int64_t>(ticks, 0, kLastTick);
  return Clock().OffsetAt(DateTime(inCalendar, DateTime::Kind::Universal)).ticks;
}

// Takes the local ticks for universal ones to get a first offset, then asks again at the moment
// which that offset leads to. Say the zone goes from +1 h to +2 h at 01:00 universal: for local
// 01:30 the first answer is +2 h, which leads to 23:30 the day before, where the right +1 h is
// found.
std::int64_t OffsetAtLocal(std::int64_t ticks) {
  return OffsetAtUniversal(ticks - OffsetAtUniversal(ticks));
}

chrono::year_month_day DateOf(std::int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / kDay - kUnixEpoch / kDay));
}

/// Walks through a text. Whatever is not as expected throws a FormatError.
class Scanner {
 public:
  // Keeps views only, so both texts must outlive the scanner.
  Scanner(std::string_view text, std::string_view what) : text(text), rest(text), what(what) {}

  void Require(bool holds) const {
    if (!holds) throw FormatError(fmt::format("\"{}\" is not {}", text, what));
  }

  bool AtEnd() const { return rest.empty(); }

  bool Skip(char wanted) {
    if (!rest.starts_with(wanted)) return false;
    rest.remove_prefix(1);
    return true;
  }

  int Number(int largest) {
    Require(AtDigit());
    int number = 0;
    while (AtDigit()) {
      number = number * 10 + TakeDigit();
      // Checked after each digit, so a long row of digits throws before the int can overflow.
      Require(number <= largest);
    }
    return number;
  }

  int NumberAfter(char separator, int largest) {
    Require(Skip(separator));
    return Number(largest);
  }

  /// ":mm[:ss[.fffffff]]", in ticks.
  std::int64_t RestOfHour() {
    std::int64_t ticks = NumberAfter(':', 59) * kMinute;
    if (!Skip(':')) return ticks;
    ticks += Number(59) * kSecond;
    if (!Skip('.')) return ticks;
    Require(AtDigit());
    // Each digit is worth a tenth of the one before: ".25" adds 2,000,000 and 500,000 ticks. After
    // seven digits the worth is 0, and an eighth is left over for the caller's check of the end to
    // refuse.
    for (auto worth = kSecond / 10; worth > 0 && AtDigit(); worth /= 10)
      ticks += TakeDigit() * worth;
    return ticks;
  }

  /// "hh:mm[:ss[.fffffff]]", in ticks.
  std::int64_t TimeOfDay() {
    const int hours = Number(23);
    return hours * kHour + RestOfHour();
  }

 private:
  bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }

  int TakeDigit() {
    const int digit = rest[0] - '0';
    rest.remove_prefix(1);
    return digit;
  }

  std::string_view text;
  std::string_view rest;
  std::string_view what;
};

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  const double ticks = seconds * kSecond;
  // Written as a negation so that NaN, for which every comparison is false, throws as well.
  if (!(std::abs(ticks) < 0x1p63)) {
    throw ArgumentOutOfRangeError("seconds", fmt::format("No time span is {} s long", seconds));
  }
  return {std::llround(ticks)};
}

TimeSpan TimeSpan::Parse(std::string_view text) {
  constexpr std::uint64_t kLongest = std::numeric_limits<std::int64_t>::max();
  Scanner scanner(text, "a time span");
  const bool isNegative = scanner.Skip('-');
  // The limit keeps first * kDay within 64 bits.
  const int first = scanner.Number(kLongest / kDay);

  std::uint64_t length = first * kDay;
  if (scanner.Skip('.')) {
    length += scanner.TimeOfDay();
  } else if (!scanner.AtEnd()) {
    // The first number turns out to be hours, not days: "5" is five days, but "5:30" is five and a
    // half hours.
    scanner.Require(first < 24);
    length = first * kHour + scanner.RestOfHour();
  }
  // A negative span may be one tick longer, since an int64 reaches down to -2^63 but up only to
  // 2^63 - 1.
  scanner.Require(scanner.AtEnd() && length <= kLongest + isNegative);
  return {static_cast<std::int64_t>(isNegative ? -length : length)};
}

std::string TimeSpan::ToText() const {
  // Negated as unsigned, because the smallest int64 has no positive counterpart.
  const std::uint64_t length = ticks < 0 ? -static_cast<std::uint64_t>(ticks) : ticks;
  std::string text = ticks < 0 ? "-" : "";
  if (length >= kDay) text += fmt::format("{}.", length / kDay);
  // The rest below a day is written as a time of day: 90061.5 s give "1." and then
  // "01:01:01.5000000".
  return text + DateTime(length % kDay).Format(length % kSecond ? "HH:mm:ss.fffffff" : "HH:mm:ss");
}

DateTime::DateTime(std::int64_t ticks, Kind kind) : ticks(ticks), kind(kind) {
  if (ticks < 0 || ticks > kLastTick) {
    throw ArgumentOutOfRangeError("ticks", "A date lies in the years 1 to 9999");
  }
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Kind kind)
    : kind(kind) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  const chrono::year_month_day date = chrono::year(year) / month / day;
  // The parts are checked as ints too, because the chrono types store them in narrower ones, where
  // a value out of range could pass for a valid one.
  if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok()) {
    throw ArgumentOutOfRangeError("day", "The calendar has no such day");
  }
  if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
    throw ArgumentOutOfRangeError("second", "A day has no such time");
  }
  const std::int64_t days = chrono::sys_days(date).time_since_epoch().count();
  ticks = kUnixEpoch + days * kDay + hour * kHour + minute * kMinute + second * kSecond;
}

DateTime DateTime::Now() {
  const DateTime universal = UniversalNow();
  return DateTime(universal.ticks + OffsetAtUniversal(universal.ticks), Kind::Local);
}

DateTime DateTime::UniversalNow() { return Clock().UniversalNow(); }

DateTime DateTime::Parse(std::string_view text) {
  Scanner scanner(text, "a date and time");
  const int year = scanner.Number(9999);
  const int month = scanner.NumberAfter('-', 12);
  const int day = scanner.NumberAfter('-', 31);
  // Checked before the constructor sees the date, so that a day like February 30 throws a
  // FormatError and not an ArgumentOutOfRangeError.
  scanner.Require(year > 0 && (chrono::year(year) / month / day).ok());
  std::int64_t ticks = DateTime(year, month, day).ticks;
  if (scanner.Skip('T')) ticks += scanner.TimeOfDay();

  Kind kind = Kind::Unspecified;
  if (scanner.Skip('Z')) {
    kind = Kind::Universal;
  } else if (const bool isAhead = scanner.Skip('+'); isAhead || scanner.Skip('-')) {
    kind = Kind::Local;
    const std::int64_t offset = (isAhead ? 1 : -1) * scanner.TimeOfDay();
    // With local time at +02:00, "12:00+05:00" is 07:00 universal and so becomes 09:00. An offset
    // that already is the local one leaves the ticks alone, which lets ToText's output read back
    // unchanged even in an hour that the clocks skip: 02:30+01:00 would otherwise turn into 03:30.
    if (offset != OffsetAtLocal(ticks)) ticks += OffsetAtUniversal(ticks - offset) - offset;
  }
  // The offset may have pushed the ticks out of the calendar, which counts as a bad text here.
  scanner.Require(scanner.AtEnd() && ticks >= 0 && ticks <= kLastTick);
  return DateTime(ticks, kind);
}

int DateTime::Year() const { return static_cast<int>(DateOf(ticks).year()); }
int DateTime::Month() const { return static_cast<unsigned>(DateOf(ticks).month()); }
int DateTime::Day() const { return static_cast<unsigned>(DateOf(ticks).day()); }
int DateTime::Hour() const { return ticks % kDay / kHour; }
int DateTime::Minute() const { return ticks % kHour / kMinute; }
int DateTime::Second() const { return ticks % kMinute / kSecond; }
int DateTime::Millisecond() const { return ticks % kSecond / (kSecond / 1000); }

std::string DateTime::ToText() const {
  const std::string text = Format("yyyy-MM-ddTHH:mm:ss.fffffff");
  if (kind != Kind::Local) return kind == Kind::Universal ? text + "Z" : text;
  const std::int64_t offset = OffsetAtLocal(ticks);
  // The sign stands in the pattern and the size is formatted as a time of day, so -5.5 h gives
  // "-05:30".
  return text + DateTime(std::abs(offset)).Format(offset < 0 ? "-HH:mm" : "+HH:mm");
}

std::string DateTime::Format(std::string_view pattern) const {
  const std::pair<std::string_view, int> parts[] = {{"yyyy", Year()}, {"MM", Month()},
                                                    {"dd", Day()},    {"HH", Hour()},
                                                    {"mm", Minute()}, {"ss", Second()}};
  std::string text;
  while (!pattern.empty()) {
    // Takes the longest row of one character. Only a whole row matches a part, so "MMM" is copied
    // as it is.
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
    pattern.remove_prefix(run.size());

    const auto part = std::ranges::find(parts, run, &std::pair<std::string_view, int>::first);
    if (part != std::end(parts)) {
      text += fmt::format("{:0{}}", part->second, run.size());
    } else if (run[0] == 'f' && run.size() <= kFractionDigits) {
      // Padded to seven digits before it is cut, which keeps leading zeros: 0.05 s is 500,000
      // ticks, "0500000", and "fff" gives "050".
      text += fmt::format("{:0{}}", ticks % kSecond, kFractionDigits).substr(0, run.size());
    } else {
      text += run;
    }
  }
  return text;
}

}  // namespace Runtime
