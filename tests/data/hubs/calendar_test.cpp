/*
 * Moves the clock over days and weeks, by relaunching on the same save, by refreshing the login
 * time or by running frames, and checks what the hubs reset, keep or hand out. Usage is recorded
 * before each move, so that a reset can be told from a value that was never touched.
 */
#include "config/gift_tables.h"
#include "data/hub_test.h"
#include "data/hubs/garage_hub.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/login_hub.h"
#include "data/hubs/online_hub.h"
#include "data/hubs/prize_wheel_hub.h"
#include "data/hubs/shop_hub.h"
#include "data/hubs/task_hub.h"
#include "data/hubs/time_hub.h"
#include "data/hubs/user_hub.h"
#include "shell/time_manager.h"

namespace tarnwick {
namespace {

using CalendarTest = test::HubTest;

TEST_F(CalendarTest, DaysAndWeeksGoByTheLocalCalendar) {
  struct Case {
    const char *what, *last, *now;
    bool isNewDay, isNewWeek;
  };
  // Weeks start on Monday, so a new year on a Saturday brings a new day but not a new week. An
  // earlier time brings neither, whether the clocks change or the player sets them back.
  const Case cases[] = {
      {"same day", "2027-01-05 00:00:00", "2027-01-05 23:59:59", false, false},
      {"midnight", "2027-01-05 23:59:59", "2027-01-06 00:00:00", true, false},
      {"Monday to Sunday", "2027-01-04 08:00:00", "2027-01-10 22:00:00", true, false},
      {"Sunday to Monday", "2027-01-10 23:59:00", "2027-01-11 00:01:00", true, true},
      {"weeks away", "2027-01-06 12:00:00", "2027-02-04 12:00:00", true, true},
      {"a year's end", "2027-12-31 23:59:00", "2028-01-01 00:01:00", true, false},
      {"a year's end on Sunday", "2028-12-31 23:59:00", "2029-01-01 00:01:00", true, true},
      {"summer time ends: the hour repeats", "2027-10-31 02:50:00", "2027-10-31 02:10:00", false, false},
      {"summer time ends: a day of 25 hours", "2027-10-31 00:00:00", "2027-10-31 23:59:00", false, false},
      {"summer time ends at midnight", "2027-04-04 00:00:00", "2027-04-03 23:00:00", false, false},
      {"clock set back", "2027-01-12 09:00:00", "2027-01-05 09:00:00", false, false},
  };
  for (const Case& c : cases) {
    TimeHub::Ins().TimeData().SetLastLoginTime(*DateTime::Parse(c.last));
    // Gives the day's and the week's tasks something to lose; IsNull after the relaunch then means
    // that they were reset.
    TaskHub::Ins().SetTaskParam(TaskEventType::KillEnemy, 1);
    Reopen(*DateTime::Parse(c.now));
    EXPECT_EQ(TaskHub::Ins().IsNull(TaskType::Day, TaskEventType::KillEnemy), c.isNewDay) << c.what;
    EXPECT_EQ(TaskHub::Ins().IsNull(TaskType::Week, TaskEventType::KillEnemy), c.isNewWeek) << c.what;
    // The stored login moves only on a new day, so a clock set back leaves the later time in
    // place.
    EXPECT_EQ(TimeHub::Ins().TimeData().LastLoginTime(), DateTime::Parse(c.isNewDay ? c.now : c.last))
        << c.what;
  }
}

TEST_F(CalendarTest, MidnightDuringPlayRestoresEveryDailyAllowance) {
  const auto allowances = [] {
    // Each entry falls as it is used; the wheel's flag is turned round to fit, 1 while its turn is
    // unused.
    return std::array{ShopHub::Ins().ShopData().RefreshTimes(),
                      GarageHub::Ins().GarageData().CarFragAdTimes(), LevelHub::Ins().LevelData().ClearNum(),
                      UserHub::Ins().UserData().PowerADTimes(),
                      PrizeWheelHub::Ins().PrizeWheelData().IsAD() ? 0 : 1};
  };
  const auto fresh = allowances();
  EXPECT_THAT(fresh, testing::Each(testing::Gt(0)));
  ShopHub::Ins().RefreshDailyGoods();
  GarageHub::Ins().GarageData().SetCarFragAdTimes(-1);
  LevelHub::Ins().AddClearNum(-2);
  UserHub::Ins().UserData().SetPowerADTimes(0);
  PrizeWheelHub::Ins().PrizeWheelData().SetIsAD(true);
  OnlineHub::Ins().RecordOnlineMinutesTime();
  // Half a minute before the first day's midnight: still the same day, so what was used must stay
  // used.
  Reopen(FirstStart().Date().AddDays(1).AddSeconds(-30));
  EXPECT_EQ(UserHub::Ins().UserData().DayOnlineCount(), 2);
  EXPECT_THAT(allowances(), testing::Pointwise(testing::Lt(), fresh));

  Modules().Create<TimeManager>();
  // From 23:59:30 this runs to 00:00:32, past midnight without a relaunch.
  RunFor(62);
  EXPECT_EQ(allowances(), fresh);
  EXPECT_EQ(OnlineHub::Ins().GetOnlineMinuteTime(), 1);
  EXPECT_EQ(TaskHub::Ins().GetWeekTaskNum(TaskEventType::LoginDay), 2);
}

TEST_F(CalendarTest, SignInRewardsWaitAndTheCycleRestartsOnceAllAreTaken) {
  auto& login = LoginHub::Ins();
  const auto takeAll = [&] {
    int taken = 0;
    for (; login.GetRewardList(); ++taken) login.GetRewardSuccess();
    return taken;
  };
  // Each pair is the days that pass and the rewards then waiting. The first three steps give 1 + 3
  // + 3 = 7, the whole cycle, so two of the five days add nothing. The next day starts again at
  // one.
  for (int day = 0; const auto& [days, rewards] : {std::pair(0, 1), {3, 3}, {5, 3}, {1, 1}}) {
    for (int i = 0; i < days; ++i) TimeHub::Ins().RefreshLoginTime(FirstStart().AddDays(++day));
    EXPECT_EQ(takeAll(), rewards) << "day " << day;
  }
  EXPECT_EQ(login.GetLoginDayNum(), 1);
}

TEST_F(CalendarTest, AnOnlineGiftFallsDueByWholeMinutes) {
  auto& online = OnlineHub::Ins();
  const auto& gift = AllTabs().TbTimeGift.DataList.front();
  // Starts one short of the gift's time, so that a single record makes it due.
  online.OnlineData().SetOnlineTime(gift.Time - 1.f);
  EXPECT_FALSE(online.IsHasOnlineReward());
  online.RecordOnlineSecTime();
  EXPECT_TRUE(online.IsHasOnlineReward());
  online.SuccessGetReward(gift.ID);
  EXPECT_FALSE(online.IsHasOnlineReward());
}

}  // namespace

}  // namespace tarnwick
