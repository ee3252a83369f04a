/*
 * Decides at login whether a new day or week has begun since the stored login time, and runs the
 * resets of the other hubs. RefreshLoginTime does the work, and the static helpers only compare
 * dates. The new time is stored after the resets, so a further call on the same day does nothing.
 */
#include "data/hubs/time_hub.h"

#include "data/db/data_name_define.h"
#include "data/db/local_db_manager.h"
#include "data/hubs/garage_hub.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/login_hub.h"
#include "data/hubs/online_hub.h"
#include "data/hubs/prize_wheel_hub.h"
#include "data/hubs/shop_hub.h"
#include "data/hubs/task_hub.h"
#include "data/hubs/user_hub.h"
#include "framework/log.h"
#include "framework/messages/red_point_event_define.h"
#include "framework/messages/user_event_define.h"

namespace tarnwick {
namespace {

constexpr int kDaysPerWeek = 7;

void ResetWeek() {
  TaskHub::Ins().RefrashWeekTaskData();
  LevelHub::Ins().RefrashWeekTimes();
}

void ResetDay() {
  ShopHub::Ins().RefrashAllDailyShopData();
  GarageHub::Ins().RefrashDailyTimes();
  LevelHub::Ins().RefrashDailyTimes();
  LoginHub::Ins().RefrashDaily();
  OnlineHub::Ins().RefrashDaily();
  TaskHub::Ins().RefreshDayTaskData();
  UserHub::Ins().RefreshDailyData();
  PrizeWheelHub::Ins().RefreshDailyData();
}

}  // namespace

TimeData& TimeHub::TimeData() {
  LoadOrCreate(_timeData, DataNameDefine::TimeData);
  return *_timeData;
}

bool TimeHub::RefreshLoginTime(DateTime currTime) {
  // Storing MinValue would make the next call look like a first login.
  if (currTime == DateTime::MinValue()) return false;
  const DateTime last = TimeData().LastLoginTime();
  if (!NeedDailyRefresh(last, currTime)) return false;

  Log::Info("每日首次登录 11111 LastLoginTime：{0}", last);
  Log::Info("每日首次登录  11111 currTime：{0}", currTime);
  // A new week implies a new day, so the early return above misses none. The week goes first
  // because it sets the login day to 0, which the daily reset raises to 1.
  if (NeedWeeklyRefresh(last, currTime)) ResetWeek();
  ResetDay();
  TimeData().SetLastLoginTime(currTime);
  UserEventDefine::RefrashAllDaily::SendEventMessage();
  RedPointEventDefine::RefreshAllRedPoint::SendEventMessage();
  Log::Info("每日首次登录");
  return true;
}

bool TimeHub::NeedDailyRefresh(DateTime lastLoginTime, DateTime currTime) {
  // Calendar dates are compared, not elapsed hours: 23:59 and 00:01 are two days.
  return lastLoginTime == DateTime::MinValue() || currTime.Date() > lastLoginTime.Date();
}

bool TimeHub::NeedWeeklyRefresh(DateTime lastLoginTime, DateTime currTime) {
  return lastLoginTime == DateTime::MinValue() || GetWeekStart(currTime) > GetWeekStart(lastLoginTime);
}

DateTime TimeHub::GetWeekStart(DateTime time) {
  // DayOfWeek counts from Sunday as 0, so Monday gives 0 days back, Wednesday 2 and Sunday 6.
  const int daysSinceMonday = (time.DayOfWeek() + kDaysPerWeek - 1) % kDaysPerWeek;
  return time.Date().AddDays(-daysSinceMonday);
}

}  // namespace tarnwick
