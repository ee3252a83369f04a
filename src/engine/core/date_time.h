#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A length of time, which may be negative, in ticks of 100 ns.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}

  static TimeSpan FromDays(double days) { return Of(days, kTicksPerDay); }
  static TimeSpan FromHours(double hours) { return Of(hours, kTicksPerHour); }
  static TimeSpan FromMinutes(double minutes) { return Of(minutes, kTicksPerMinute); }
  static TimeSpan FromSeconds(double seconds) { return Of(seconds, kTicksPerSecond); }
  static TimeSpan FromMilliseconds(double milliseconds) { return Of(milliseconds, kTicksPerMillisecond); }

  constexpr int64_t Ticks() const { return _ticks; }

  // The components, as a clock would show them. Each carries the span's sign.
  constexpr int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(_ticks % kTicksPerDay / kTicksPerHour); }
  constexpr int Minutes() const { return static_cast<int>(_ticks % kTicksPerHour / kTicksPerMinute); }
  constexpr int Seconds() const { return static_cast<int>(_ticks % kTicksPerMinute / kTicksPerSecond); }
  constexpr int Milliseconds() const {
    return static_cast<int>(_ticks % kTicksPerSecond / kTicksPerMillisecond);
  }

  // The whole span in one unit.
  constexpr double TotalDays() const { return In(kTicksPerDay); }
  constexpr double TotalHours() const { return In(kTicksPerHour); }
  constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
  constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
  constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }

  // Runs of d, h, m, s and f stand for the components, without their sign. A backslash protects the next
  // character.
  std::string ToString(std::string_view pattern = "hh:mm:ss") const;

  constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  static TimeSpan Of(double count, int64_t unit);
  constexpr double In(int64_t unit) const { return static_cast<double>(_ticks) / static_cast<double>(unit); }

  int64_t _ticks = 0;
};

// Which clock a DateTime was read from. Only conversions between zones look at it, and take Unspecified as
// Local.
enum class DateTimeKind { Unspecified, Utc, Local };

// A calendar date and time of day, in ticks of 100 ns since the start of year 1, which is also the default
// value. Arithmetic stops at the ends of the years 1 to 9999. Comparisons and differences ignore the kind.
class DateTime {
 public:
  constexpr DateTime() = default;
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime MinValue() { return {}; }
  static DateTime MaxValue();
  static DateTime UnixEpoch();

  // The readings of the WallClock.
  static DateTime Now();
  static DateTime UtcNow();

  // Reads "2027-01-04T09:00:00" (or with a blank for the T) and "2027-01-04". Anything else gives nothing.
  static std::optional<DateTime> Parse(std::string_view text);

  constexpr int64_t Ticks() const { return _ticks; }
  constexpr DateTimeKind Kind() const { return _kind; }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  // Sunday is 0 and Saturday 6.
  int DayOfWeek() const;

  // The midnight that began this day, and the time since then.
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::kTicksPerDay); }

  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

  // The same instant in the other zone, by the offset that the WallClock's zone has at that date.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  // Runs of y, M, d, H, h (1 to 12), m, s and f stand for the components. A backslash protects the next
  // character.
  std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

  DateTime operator+(TimeSpan span) const { return DateTime(_ticks + span.Ticks(), _kind); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
  constexpr bool operator==(DateTime other) const { return _ticks == other._ticks; }
  constexpr auto operator<=>(DateTime other) const { return _ticks <=> other._ticks; }

 private:
  int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
};

// The source of dates, reached as Service<WallClock>(). It reads the device's clock and time zone until it is
// Set; from then on it moves with the runtime's frames alone, so that a simulated run can be repeated
// exactly.
class WallClock {
 public:
  DateTime UtcNow() const;
  // How far local time is ahead of universal time at that instant.
  TimeSpan UtcOffset(DateTime utc) const;

  void Set(DateTime localTime, TimeSpan utcOffset = {});
  // Jumps ahead or back, as when a player changes the device's clock.
  void Advance(TimeSpan span) { _shift += span; }

 private:
  TimeSpan Reading() const;

  TimeSpan _shift;
  std::optional<TimeSpan> _simulatedOffset;
};

}  // namespace engine
