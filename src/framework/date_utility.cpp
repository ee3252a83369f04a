/*
 * Converts between dates, time stamps and printed durations. Stamps count from TimeStampStart in
 * UTC, and most functions accept them in seconds or milliseconds, brought to milliseconds by
 * InMilliseconds before any arithmetic.
 */
#include "framework/date_utility.h"

#include <algorithm>
#include <cstdlib>

namespace tarnwick::DateTimeExtension {

int64_t ToTimestamp(DateTime dt) {
  return (dt.ToUniversalTime() - TimeStampStart()).Ticks() / TimeSpan::kTicksPerMillisecond;
}

int64_t ToSceond(DateTime dt) { return ToTimestamp(dt) / DateUtility::SecondTime; }

}  // namespace tarnwick::DateTimeExtension

namespace tarnwick::DateUtility {
namespace {

int64_t InMilliseconds(int64_t timeStamp) {
  // The unit is told by size alone: anything below the threshold, negative stamps included, is
  // taken as seconds.
  return timeStamp < Milliseconds ? timeStamp * SecondTime : timeStamp;
}

TimeSpan SpanOf(int64_t milliseconds) {
  return TimeSpan::FromMilliseconds(static_cast<double>(milliseconds));
}

}  // namespace

int64_t GetCurrentSeconds() { return DateTimeExtension::ToSceond(DateTime::UtcNow()); }

int64_t GetCurrentMilliseconds() { return GetDateTimeMilliseconds(DateTime::UtcNow()); }

int64_t GetDateTimeMilliseconds(DateTime date) { return DateTimeExtension::ToTimestamp(date); }

DateTime FormatTime(int64_t timeStamp, bool local) {
  const DateTime utc = TimeStampStart() + SpanOf(InMilliseconds(timeStamp));
  return local ? utc.ToLocalTime() : utc;
}

std::string ConvertStringToDateTime(int64_t timeStamp, std::string_view format) {
  // Uses the offset in force now, not the one at the stamp's own date, so the two can differ
  // across a clock change.
  return (FormatTime(timeStamp, false) + Service<WallClock>().UtcOffset(DateTime::UtcNow())).ToString(format);
}

std::string ConvertSecondTime(int64_t sec) {
  const TimeSpan span = SpanOf(std::max<int64_t>(sec, 0) * SecondTime);
  // Total hours, not the hour of a day: 90000 seconds print as 25:00:00, while 75 print as 01:15.
  const int64_t hours = span.Ticks() / TimeSpan::kTicksPerHour;
  if (hours == 0) return Format("{0:D2}:{1:D2}", span.Minutes(), span.Seconds());
  return Format("{0:D2}:{1:D2}:{2:D2}", hours, span.Minutes(), span.Seconds());
}

std::string ConvertDuration2Now(int64_t timeStamp) {
  // Takes seconds only, unlike its neighbours, and shows zero once the time has passed.
  return SpanOf(std::max<int64_t>(timeStamp - GetCurrentSeconds(), 0) * SecondTime).ToString("hh\\:mm\\:ss");
}

int64_t GetDurationToNow(int64_t timeStamp) {
  // A stamp in the future gives 0.
  return std::max<int64_t>(GetCurrentMilliseconds() - InMilliseconds(timeStamp), 0) / SecondTime;
}

TimeSpan GetNow2EndTimeSpan(int64_t endTimeStamp) {
  // Not clamped, so the span turns negative after the end.
  return SpanOf(InMilliseconds(endTimeStamp) - GetCurrentMilliseconds());
}

int GetTimeDifference(int64_t time1, int64_t time2) {
  // Counts full lengths of DayTime in either order, not changes of date; IsSameDay compares local
  // calendar dates instead.
  return static_cast<int>(std::abs(InMilliseconds(time1) - InMilliseconds(time2)) / DayTime);
}

bool IsSameDay(int64_t timeStamp1, int64_t timeStamp2) {
  return FormatTime(timeStamp1, true).Date() == FormatTime(timeStamp2, true).Date();
}

// The date is compared as it stands with the local one, so it must already be in local time.
bool IsToDay(DateTime dt1) { return dt1.Date() == DateTime::Now().Date(); }

}  // namespace tarnwick::DateUtility
