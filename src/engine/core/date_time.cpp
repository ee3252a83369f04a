/*
 * Turns tick counts into calendar fields, text and other time zones, and back. A date's ticks
 * become whole days for std::chrono's calendar, and the other DateTime constructors in this code
 * end in the clamping one. Both ToString methods run one pattern expander with their own letter
 * function. The current time and zone offsets come from the WallClock service, whose simulated
 * offset, once set, also switches it from the system clock to frame time.
 */
#include "engine/core/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/time.h"

namespace engine {
namespace {

namespace chrono = std::chrono;
using TickDuration = chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days kDayAfterLast = chrono::year(10000) / 1 / 1;
constexpr int64_t kMaxTicks = TickDuration(kDayAfterLast - kFirstDay).count() - 1;
constexpr int kFractionDigits = 7;

// The division truncates towards zero, so it relies on ticks not being negative, which DateTime's
// clamp ensures.
chrono::sys_days DayOf(int64_t ticks) { return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay); }

// A day past the month's end runs on into the next month, which lets Parse detect it.
int64_t TicksOf(int year, int month, int day, chrono::seconds timeOfDay) {
  return TickDuration(chrono::sys_days(chrono::year(year) / month / day) - kFirstDay + timeOfDay).count();
}

std::string Padded(int64_t value, size_t width) { return fmt::format("{:0{}}", value, width); }

// The pattern letters that spans and dates have in common. Any other letter stands for itself.
std::string ClockField(TimeSpan span, char letter, size_t count) {
  switch (letter) {
    case 'H':
    case 'h': return Padded(span.Hours(), count);
    case 'm': return Padded(span.Minutes(), count);
    case 's': return Padded(span.Seconds(), count);
    // Padding to seven digits before cutting keeps the leading zeros: 500,000 ticks are "0500000",
    // so "ff" shows "05", cut and not rounded.
    case 'f': return Padded(span.Ticks() % TimeSpan::kTicksPerSecond, kFractionDigits).substr(0, count);
    default: return std::string(count, letter);
  }
}

// Replaces each run of one character in the pattern by field(character, length).
std::string Expand(std::string_view pattern, const auto& field) {
  std::string text;
  while (!pattern.empty()) {
    const bool escaped = pattern[0] == '\\' && pattern.size() > 1;
    // A run that reaches the pattern's end gives npos, which min turns into the remaining length.
    // A lone backslash at the end counts as a plain character.
    const size_t count = escaped ? 2 : std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
    text += escaped ? std::string(1, pattern[1]) : field(pattern[0], count);
    pattern.remove_prefix(count);
  }
  return text;
}

}  // namespace

TimeSpan TimeSpan::Of(double count, int64_t unit) {
  // The whole units are multiplied as integers: a double cannot hold the ticks of a few decades exactly.
  const int64_t wholeLimit = kMaxTicks / unit + 1;
  const auto limit = static_cast<double>(wholeLimit);
  double whole = 0;
  // NaN counts as zero, and the limit keeps the product within int64_t. For 1.5 hours, the whole
  // part gives 36,000,000,000 ticks and the fraction 18,000,000,000.
  const double fraction = std::modf(std::isnan(count) ? 0 : std::clamp(count, -limit, limit), &whole);
  return TimeSpan(static_cast<int64_t>(whole) * unit + std::llround(fraction * static_cast<double>(unit)));
}

std::string TimeSpan::ToString(std::string_view pattern) const {
  const TimeSpan length(std::abs(_ticks));
  return Expand(pattern, [length](char letter, size_t count) {
    return letter == 'd' ? Padded(length.Days(), count) : ClockField(length, letter, count);
  });
}

DateTime::DateTime(int64_t ticks, DateTimeKind kind)
    : _ticks(std::clamp<int64_t>(ticks, 0, kMaxTicks)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(
          TicksOf(year, month, day, chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second)),
          kind) {}

DateTime DateTime::MaxValue() { return DateTime(kMaxTicks); }

DateTime DateTime::UnixEpoch() { return {1970, 1, 1, 0, 0, 0, DateTimeKind::Utc}; }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::UtcNow() { return Service<WallClock>().UtcNow(); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // A date alone ends the scan early and leaves the time at midnight.
  std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d%*c%2d:%2d:%2d", &year, &month, &day, &hour, &minute,
              &second);
  const DateTime date(year, month, day, hour, minute, second);
  // Only a well-formed text of a real date is written back as it was read.
  for (const char* pattern : {"yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd"}) {
    // 2027-02-30 is written back as 2027-03-02 and 2027-1-4 as 2027-01-04, so both are refused.
    if (date.ToString(pattern) == text) return date;
  }
  return std::nullopt;
}

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(DayOf(_ticks)).year()); }

int DateTime::Month() const { return static_cast<unsigned>(chrono::year_month_day(DayOf(_ticks)).month()); }

int DateTime::Day() const { return static_cast<unsigned>(chrono::year_month_day(DayOf(_ticks)).day()); }

int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(DayOf(_ticks)).c_encoding()); }

DateTime DateTime::ToUniversalTime() const {
  if (_kind == DateTimeKind::Utc) return *this;
  // The offset belongs to the instant we are looking for, so a first guess comes before the answer.
  const WallClock& clock = Service<WallClock>();
  const DateTime reading(_ticks, DateTimeKind::Utc);
  // Say the offset goes from -5 to -4 hours at 07:00 UTC and the reading is 03:30. Taken as UTC,
  // it gives -5 and the guess 08:30; there the offset is -4, so the answer is 07:30.
  return reading - clock.UtcOffset(reading - clock.UtcOffset(reading));
}

DateTime DateTime::ToLocalTime() const {
  if (_kind != DateTimeKind::Utc) return *this;
  // The kind is changed first because adding a span keeps it.
  return DateTime(_ticks, DateTimeKind::Local) + Service<WallClock>().UtcOffset(*this);
}

std::string DateTime::ToString(std::string_view pattern) const {
  return Expand(pattern, [this](char letter, size_t count) {
    switch (letter) {
      case 'y': return Padded(count <= 2 ? Year() % 100 : Year(), count);
      case 'M': return Padded(Month(), count);
      case 'd': return Padded(Day(), count);
      // Maps 0 to 12 and 13 to 1, while 12 stays 12.
      case 'h': return Padded((Hour() + 11) % 12 + 1, count);
      default: return ClockField(TimeOfDay(), letter, count);
    }
  });
}

DateTime WallClock::UtcNow() const { return DateTime::UnixEpoch() + (Reading() + _shift); }

TimeSpan WallClock::UtcOffset(DateTime utc) const {
  if (_simulatedOffset) return *_simulatedOffset;
  const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
  std::tm local{};
  localtime_r(&seconds, &local);
  return TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

void WallClock::Set(DateTime localTime, TimeSpan utcOffset) {
  // Reading() picks its clock by this offset, so it must be set before the shift is measured. The
  // shift cancels the current reading: 09:00 at +2 hours makes UtcNow start at 07:00.
  _simulatedOffset = utcOffset;
  _shift = localTime - DateTime::UnixEpoch() - utcOffset - Reading();
}

TimeSpan WallClock::Reading() const {
  if (_simulatedOffset) return TimeSpan::FromSeconds(Time::UnscaledNow());
  return TimeSpan(
      chrono::duration_cast<TickDuration>(chrono::system_clock::now().time_since_epoch()).count());
}

}  // namespace engine
