#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Runtime {

/// A length of time in ticks of 100 ns.
struct TimeSpan {
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;

  /// To the nearest tick. Throws ArgumentOutOfRangeError for what no span can hold.
  static TimeSpan FromSeconds(double seconds);
  /// Reads what ToText writes; also "hh:mm" and a number of days alone. Throws FormatError.
  static TimeSpan Parse(std::string_view text);

  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  /// "[-][d.]hh:mm:ss[.fffffff]"
  std::string ToText() const;

  auto operator<=>(const TimeSpan&) const = default;
  TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }

  std::int64_t ticks = 0;
};

/// A reading of calendar and clock from the year 1 to 9999, in ticks of 100 ns.
class DateTime {
 public:
  enum class Kind { Unspecified, Universal, Local };

  DateTime() = default;
  /// Both throw ArgumentOutOfRangeError for a moment that the calendar lacks.
  explicit DateTime(std::int64_t ticks, Kind kind = Kind::Unspecified);
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           Kind kind = Kind::Unspecified);

  /// Local time, by the run's WallClock.
  static DateTime Now();
  static DateTime UniversalNow();
  /// Reads what ToText writes; the fraction and the whole time of day may be left out. A text with
  /// an offset gives the local time of that moment. Throws FormatError.
  static DateTime Parse(std::string_view text);

  std::int64_t Ticks() const { return ticks; }
  Kind GetKind() const { return kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;

  /// ISO 8601 with seven fraction digits, then "Z" for universal time or the offset for local time.
  std::string ToText() const;
  /// Fills in yyyy, MM, dd, HH, mm, ss and f to fffffff. Other characters stand for themselves.
  std::string Format(std::string_view pattern) const;

  bool operator==(const DateTime&) const = default;
  DateTime operator+(TimeSpan span) const { return DateTime(ticks + span.ticks, kind); }
  TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }

 private:
  std::int64_t ticks = 0;
  Kind kind = Kind::Unspecified;
};

/// The outside world's date and time zone. A run that is handed none uses the system's.
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual DateTime UniversalNow() const = 0;
  /// How far local time is ahead of universal time at that moment, in whole minutes.
  virtual TimeSpan OffsetAt(DateTime universal) const = 0;
};

}  // namespace Runtime
