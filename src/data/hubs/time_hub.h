#pragma once

#include "data/records/time_data.h"
#include "framework/singleton.h"

namespace tarnwick {

// Runs the other hubs' resets when a new day begins, at local midnight, and a new week, on Monday. One reset
// covers any number of missed days; a clock that was set back brings none until it passes the last reset's
// day.
class TimeHub : public BaseSingleton<TimeHub> {
 public:
  tarnwick::TimeData& TimeData();

  // True when the resets ran.
  bool RefreshLoginTime(DateTime currTime);

  static bool NeedDailyRefresh(DateTime lastLoginTime, DateTime currTime);
  static bool NeedWeeklyRefresh(DateTime lastLoginTime, DateTime currTime);
  // The midnight that began the Monday of that week.
  static DateTime GetWeekStart(DateTime time);

 private:
  std::shared_ptr<tarnwick::TimeData> _timeData;
};

}  // namespace tarnwick
