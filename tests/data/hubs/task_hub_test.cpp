/*
 * Feeds the task hub with events and with progress from the chapter hub, then claims what they
 * complete. Daily tasks give points, and points open boxes; main tasks form a chain in which a
 * row's Needid names the task before it. Rows are edited so that the needed amounts are known, and
 * stored progress is cleared so that earlier reports do not count.
 */
#include "data/hubs/task_hub.h"

#include "data/hub_test.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/user_hub.h"
#include "framework/messages/task_event_define.h"

namespace tarnwick {
namespace {

using enum TaskEventType;

class TaskHubTest : public test::HubTest {
 protected:
  // Turns the current main task into one of the given type and starts it afresh. The row and the
  // saved task must agree on the type and the first parameter, and the list must not be empty.
  // Clearing the dictionary drops progress left by the case before.
  void MakeMainTask(TaskEventType type, std::vector<int> parameters) {
    auto& row = Edit(*tasks.GetCurrMainTaskTb());
    row.Type = static_cast<int>(type);
    row.Param1 = parameters;
    tasks.TaskData().SetCurrMainTaskData(
        {.MainTaskID = row.ID, .Param1 = parameters[0], .TaskEventType = type});
    tasks.TaskData().TaskMainDic().clear();
  }

  TaskHub& tasks = TaskHub::Ins();
};

TEST_F(TaskHubTest, ADailyTaskIsClaimedOnceAndEarnsPointsTowardsBoxes) {
  tasks.TaskData().DayTaskDic().clear();
  tasks.TaskData().WeekTaskDic().clear();
  auto& row = Edit(AllTabs().TbTaskDay.DataList.front());
  row.Type = static_cast<int>(OnlineTime);
  row.Param1 = 600;
  row.DayPoint = 40;
  row.Reward = {{ItemID::AdCoupon, 1}};
  TaskEventDefine::SetTaskParam::SendEventMessage(OnlineTime, 9);
  EXPECT_FALSE(tasks.IsHaveBoxReward(TaskType::Day));
  TaskEventDefine::CompleteTask::SendEventMessage(OnlineTime, 1);
  EXPECT_TRUE(tasks.IsHaveCompleteTask());

  // The second claim pays nothing: 40 points and one coupon, not 80 and two. The week's points
  // stay at 0.
  for (int i = 0; i < 2; ++i) tasks.AddDayPoint(row.ID);
  EXPECT_EQ(std::tuple(tasks.GetDayPoint(), tasks.GetWeekPoint(), UserHub::Ins().GetAdCoupon()),
            std::tuple(40, 0, 1));
  EXPECT_FALSE(tasks.IsGetWeekTaskReward(OnlineTime));
  // 40 points reach the second box but not the third, so claiming two boxes leaves none open.
  EXPECT_TRUE(tasks.CanGetNode(TaskType::Day, 2) && !tasks.CanGetNode(TaskType::Day, 3));
  for (const int box : {1, 2}) {
    EXPECT_TRUE(tasks.IsHaveBoxReward());
    tasks.SuccessGetDayNode(box);
  }
  EXPECT_FALSE(tasks.IsHaveBoxReward(TaskType::Day));
}

TEST_F(TaskHubTest, OnlyTheDayAndWeekTabsShowTheirBoxes) {
  tasks.TaskData().SetWeekPointNum(40);
  EXPECT_TRUE(tasks.IsHaveBoxReward(TaskType::Week));
  // The week's box is open at this moment, so another tab must answer for itself and not pass that
  // on.
  EXPECT_FALSE(tasks.IsHaveBoxReward(TaskType{3}));
}

TEST_F(TaskHubTest, AMainTaskIsCompletedByItsLastReportAndNoEarlier) {
  struct Case {
    TaskEventType type;
    std::vector<int> parameters;
    std::vector<std::pair<int, int>> reports;
  };
  // Counts add up, so two single reports meet a need of 2. A chapter must match exactly: neither 4
  // nor 6 stands in for 5. A car's wins count only for the car named. Stars are levels and not a
  // sum: reports of 1 and 2 do not make 3.
  const Case cases[] = {
      {UltimateSkill, {2}, {{1, 0}, {1, 0}}},
      {PassAssignLevel, {5}, {{4, 0}, {6, 0}, {5, 0}}},
      {UseAssignCarPassLevel, {1002, 2}, {{1001, 1}, {1002, 1}, {1001, 1}, {1002, 1}}},
      {AdvanceAssignCarTo, {1002, 3}, {{1002, 1}, {1002, 2}, {1001, 3}, {1002, 3}}},
  };
  for (const Case& c : cases) {
    MakeMainTask(c.type, c.parameters);
    // A report of another type must not move the task, however large its number.
    TaskEventDefine::CompleteMainTask::SendEventMessage(PassEndlessLevel, 99, 0);
    for (const auto& [first, second] : c.reports) {
      // Tested before each report, so a task that completes too early fails here.
      EXPECT_FALSE(tasks.IsCompleteMainTask()) << static_cast<int>(c.type);
      TaskEventDefine::CompleteMainTask::SendEventMessage(c.type, first, second);
    }
    EXPECT_TRUE(tasks.IsCompleteMainTask()) << static_cast<int>(c.type);
  }
}

TEST_F(TaskHubTest, TheChainEndsWithItsTableAndGoesOnWhenThatGrows) {
  MakeMainTask(PassAssignLevel, {1});
  const auto& rows = AllTabs().TbTaskMain.DataList;
  auto& successor =
      Edit(*std::ranges::find(rows, tasks.GetCurrMainTaskID(), &cfg::taskmain::TaskMain::Needid));
  const int nextID = successor.ID;
  // Cuts the successor off, which makes the current task the last of its chain.
  successor.Needid = -1;
  // Passing the last node of chapter 1 completes the task through the chapter hub, with no event
  // sent by the test.
  LevelHub::Ins().SetPassNode(1, 3);
  EXPECT_TRUE(tasks.IsCompleteMainTask());
  tasks.GetMainTaskReward();
  Presenter().TakeReward();
  EXPECT_TRUE(tasks.IsMainTaskOver() && !tasks.IsCompleteMainTask());
  tasks.GetMainTaskReward();
  EXPECT_FALSE(Presenter().popup);

  // The save says that the chain is over. The new start finds the successor again and goes on with
  // it.
  Reopen();
  EXPECT_EQ(TaskHub::Ins().GetCurrMainTaskID(), nextID);
}

}  // namespace

}  // namespace tarnwick
