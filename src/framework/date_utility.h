#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "framework/prelude.h"

// The time from the start of 1970, universal time, to a date, cut to whole units.
namespace tarnwick::DateTimeExtension {

inline DateTime TimeStampStart() { return DateTime::UnixEpoch(); }
int64_t ToTimestamp(DateTime dt);
int64_t ToSceond(DateTime dt);

}  // namespace tarnwick::DateTimeExtension

// Timestamps, and texts for them. A timestamp below Milliseconds counts seconds; any other counts
// milliseconds.
namespace tarnwick::DateUtility {

inline constexpr int64_t Milliseconds = 1'000'000'000'000;
inline constexpr int64_t SecondTime = 1000;
inline constexpr int64_t MinuteTime = 60 * SecondTime;
inline constexpr int64_t HourTime = 60 * MinuteTime;
inline constexpr int64_t DayTime = 24 * HourTime;
inline constexpr int64_t WeekTime = 7 * DayTime;
using DateTimeExtension::TimeStampStart;

int64_t GetCurrentSeconds();
int64_t GetCurrentMilliseconds();
int64_t GetDateTimeMilliseconds(DateTime date);

DateTime FormatTime(int64_t timeStamp, bool local);
// The local time by the zone's present offset, not by the one it had at that date.
std::string ConvertStringToDateTime(int64_t timeStamp, std::string_view format);
// "05:07", or "26:00:05" from one hour on. A negative duration counts as none.
std::string ConvertSecondTime(int64_t sec);
// "hh:mm:ss" until a timestamp in seconds, without the days.
std::string ConvertDuration2Now(int64_t timeStamp);

// Whole seconds since the timestamp; 0 while it is still to come.
int64_t GetDurationToNow(int64_t timeStamp);
TimeSpan GetNow2EndTimeSpan(int64_t endTimeStamp);
// Whole days between two instants in either order.
int GetTimeDifference(int64_t time1, int64_t time2);
bool IsSameDay(int64_t timeStamp1, int64_t timeStamp2);
bool IsToDay(DateTime dt1);

}  // namespace tarnwick::DateUtility
