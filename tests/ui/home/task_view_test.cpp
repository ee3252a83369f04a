/*
 * Checks that the daily tasks, the point boxes and the online gifts pay once and are booked only
 * for the period in which they were offered. Points and online time are written straight into the
 * hub data, the claims are made by taps, and PassMidnight moves the clock between opening a reward
 * and taking it. The last test needs no game and asks a TaskPage for its reset time directly.
 */
#include "data/hubs/online_hub.h"
#include "data/hubs/task_hub.h"
#include "ui/home/rewards/box_gacha_view.h"
#include "ui/home/tasks/task_page.h"
#include "ui/home/workshop_test.h"

namespace test {
namespace {

using namespace tarnwick;

const std::string kTabs = "TaskView/SafeArea/DownInfo/";
const std::string kRows = "TaskView/SafeArea/MiddleInfo/Task/TaskScroll/Viewport/Content/";
const std::string kGifts = "TaskView/SafeArea/MiddleInfo/Online/OnlineScroll/Viewport/Content/";
const std::string kBar = "TaskView/SafeArea/MiddleInfo/Task/Progress/ProgressBG/";
const std::string kTake = "BoxGachaView/GetBtn";

class TaskViewTest : public WorkshopTest {
 public:
  static TaskHub& Tasks() { return TaskHub::Ins(); }
  void Open() { Press("MainView/SafeArea/UpInfo/Level/TaskBtn"); }
};

TEST_F(TaskViewTest, AFinishedTaskPaysOnceAndSinksToTheBottomUntilMidnight) {
  Open();
  Expect(kRows + "#0/Info", "Log in today");
  const int coupons = User().GetItemNum(ItemID::AdCoupon);
  // The claim sends the row from #0 to #8, so another row moves up under the same spot. The second
  // tap must pay nothing, whichever of them it hits.
  DoubleTap(kRows + "#0/GetBtn");
  EXPECT_EQ(User().GetItemNum(ItemID::AdCoupon), coupons + 2);
  Expect(kBar + "Medal/Text", "10");
  Expect(kRows + "#8/Info", "Log in today");
  EXPECT_TRUE(IsOn(kRows + "#8/Mask"));
  EXPECT_TRUE(IsLocked(kRows + "#0/GetBtn"));
  EXPECT_FALSE(IsOn(kTabs + "DayBtn/RedPoint"));

  // Four passes are reported for a goal of three: the label stops at 3/3, and the finished task
  // rises to the top with a red point on its tab.
  Tasks().CompleteTask(TaskEventType::PassLevel, 4);
  Expect(kRows + "#0/Progress/Number", "3/3");
  EXPECT_TRUE(IsOn(kTabs + "DayBtn/RedPoint"));
  PassMidnight();
  Expect(kBar + "Medal/Text", "0");
  Expect(kRows + "#0/Info", "Log in today");
  Reboot();
  EXPECT_EQ(User().GetItemNum(ItemID::AdCoupon), coupons + 2);
}

TEST_F(TaskViewTest, AnEarnedBoxPaysOnceAndAnyOtherShowsItsPreview) {
  // Enough for the first box but not for the third, so a tap claims Node1 and only previews Node3.
  Tasks().TaskData().SetDayPointNum(25);
  Open();
  const int coins = User().GetCoinNum();
  Press(kBar + "Node/Node3");
  DoubleTap(kBar + "Node/Node1");
  EXPECT_TRUE(IsOn(kBar + "Node/Node3/RewardItem")) << "claiming closed another box's preview";
  Tap(kTake);
  EXPECT_EQ(User().GetCoinNum(), coins + 300);

  // Once taken, the box shows its preview like an unearned one. Opening another preview closes
  // this one.
  Press(kBar + "Node/Node1");
  EXPECT_TRUE(IsOn(kBar + "Node/Node1/RewardItem"));
  Press(kBar + "Node/Node3");
  EXPECT_FALSE(IsOn(kBar + "Node/Node1/RewardItem"));
  EXPECT_TRUE(IsOn(kBar + "Node/Node3/RewardItem/#1"));
  Press("TaskView/NullClick");
  EXPECT_FALSE(IsOn(kBar + "Node/Node3/RewardItem"));
}

TEST_F(TaskViewTest, ABoxTakenAfterItsPeriodDoesNotUseUpTheNextOne) {
  struct Case {
    TaskType page;
    int daysLater;
    bool isBooked;
  };
  Open();
  int node = 0;
  for (const Case& c :
       {Case{TaskType::Day, 1, false}, Case{TaskType::Week, 1, true}, Case{TaskType::Week, 7, false}}) {
    // Refilled in each pass, because midnight clears the points.
    Tasks().TaskData().SetDayPointNum(100);
    Tasks().TaskData().SetWeekPointNum(100);
    Press(kTabs + ToString(c.page) + "Btn");
    // Each case takes a box of its own, so an earlier booking can't hide a wrong one. The clock
    // runs on between cases, so the weekly box taken a day later stays booked only if no Monday
    // begins in that day.
    Press(Format("{0}Node/Node{1}", kBar, ++node));
    PassMidnight(c.daysLater);
    Press(kTake);
    EXPECT_EQ(Tasks().IsGetNode(c.page, node), c.isBooked) << node;
  }
}

TEST_F(TaskViewTest, AGiftIsBookedOnlyOnTheDayItWasOffered) {
  OnlineHub& online = OnlineHub::Ins();
  online.OnlineData().SetOnlineTime(300);
  Open();
  Press(kTabs + "OnlineBtn");
  EXPECT_TRUE(IsLocked(kGifts + "#2/GetBtn"));
  const int coins = User().GetCoinNum();
  DoubleTap(kGifts + "#0/GetBtn");
  Tap(kTake);
  EXPECT_EQ(User().GetCoinNum(), coins + 200);
  Expect(kGifts + "#5/Info", "Play for 2 minutes");

  const int coupons = User().GetItemNum(ItemID::AdCoupon);
  // The first gift has sunk to #5, so #0 is now the second one. Taken after midnight, it still
  // pays its 2 coupons but isn't booked, and the new day starts at 0/2.
  Press(kGifts + "#0/GetBtn");
  PassMidnight();
  Tap(kTake);
  EXPECT_EQ(User().GetItemNum(ItemID::AdCoupon), coupons + 2);
  EXPECT_FALSE(online.IsGetReward(2));
  Expect(kGifts + "#0/Progress/Number", "0/2");
}

TEST(TaskPageTest, AWeekEndsAtTheStartOfTheNextMonday) {
  const TaskPage week(TaskType::Week);
  // The 4th is itself a Monday and belongs to the week it begins, so it gives the 11th, as do
  // Saturday the 9th and Sunday the 10th.
  for (const int day : {4, 9, 10})
    EXPECT_EQ(week.NextReset({2027, 1, day, 13}), DateTime(2027, 1, 11)) << day;
}

}  // namespace
}  // namespace test
