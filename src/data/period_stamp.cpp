/*
 * Copies the last login time when the stamp is made, and later asks the time hub whether a refresh
 * lies between that copy and the current value.
 */
#include "data/period_stamp.h"

#include "data/hubs/time_hub.h"

namespace tarnwick {
namespace {

DateTime LastReset() { return TimeHub::Ins().TimeData().LastLoginTime(); }

}  // namespace

PeriodStamp::PeriodStamp() : _lastReset(LastReset()) {}

bool PeriodStamp::IsSameDay() const { return !TimeHub::NeedDailyRefresh(_lastReset, LastReset()); }

bool PeriodStamp::IsSameWeek() const { return !TimeHub::NeedWeeklyRefresh(_lastReset, LastReset()); }

}  // namespace tarnwick
