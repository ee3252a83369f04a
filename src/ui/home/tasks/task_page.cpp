/*
 * Gives the daily and the weekly page one interface, choosing the table or the hub's record by the
 * period. Nothing is cached: each call reads the tables and TaskHub again, so a TaskPage can be
 * made on the spot and thrown away. Tasks turns the rows of either table into one common form, on
 * which Find and BuildTaskDisplayList work.
 */
#include "ui/home/tasks/task_page.h"

#include "data/hubs/task_hub.h"
#include "data/period_stamp.h"
#include "framework/math_util.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

constexpr int kBoxRowBase = 1000;
constexpr int kDaysInWeek = 7;

std::vector<TaskPage::Task> TasksOf(const auto& table, auto points) {
  std::vector<TaskPage::Task> tasks;
  for (const auto& row : table.DataList) {
    const TaskEventType type{row.Type};
    // Online time is counted in minutes, so its target is converted to match; other targets are
    // used as they stand.
    const int target = type == TaskEventType::OnlineTime ? MathUtil::ToMinutes(row.Param1) : row.Param1;
    // The rewards stay in the table and are only pointed to, so a Task is valid no longer than its
    // row.
    tasks.push_back({row.ID, type, row.Desc, target, row.*points, &row.Reward});
  }
  return tasks;
}

RewardList BoxRewards(const auto& table, int node) {
  // Box 2 is row 1002.
  const auto* row = table.GetOrDefault(kBoxRowBase + node);
  return row ? row->Reward : RewardList{};
}

}  // namespace

// A week begins on Monday.
DateTime TaskPage::NextReset(DateTime now) const {
  // On a Monday (1) this gives 6 % 7 + 1 = 7 days, on a Saturday (6) 2. On a Sunday (0) the
  // remainder turns 7 into 0, which gives 1 day instead of 8.
  return now.Date().AddDays(IsWeek() ? (kDaysInWeek - now.DayOfWeek()) % kDaysInWeek + 1 : 1);
}

std::vector<TaskPage::Task> TaskPage::Tasks() const {
  return IsWeek() ? TasksOf(AllTabs().TbTaskWeek, &cfg::taskweek::TaskWeek::WeekPoint)
                  : TasksOf(AllTabs().TbTaskDay, &cfg::taskday::TaskDay::DayPoint);
}

std::optional<TaskPage::Task> TaskPage::Find(int taskId) const {
  const auto tasks = Tasks();
  const auto task = std::ranges::find(tasks, taskId, &Task::id);
  // Returned as a copy, since the list searched is a local one.
  return task == tasks.end() ? std::nullopt : std::optional(*task);
}

std::vector<int> TaskPage::BuildTaskDisplayList() const {
  TaskHub& hub = TaskHub::Ins();
  std::vector<int> due, begun, claimed;
  // The counters supply the due, begun and claimed tasks. A type for which the hub has no task id
  // is skipped.
  for (const auto& [type, counter] : IsWeek() ? hub.TaskData().WeekTaskDic() : hub.TaskData().DayTaskDic()) {
    const int id = hub.GetTaskID(_period, type);
    if (id == 0) continue;
    (counter->IsGet() ? claimed : hub.CanGetTaskReward(_period, type) ? due : begun).push_back(id);
  }
  std::vector<int> ids = std::move(due);
  ids.insert(ids.end(), begun.begin(), begun.end());
  // Tasks not yet begun come from the table instead, and so in its order.
  for (const Task& task : Tasks()) {
    if (hub.IsNull(_period, task.type)) ids.push_back(task.id);
  }
  ids.insert(ids.end(), claimed.begin(), claimed.end());
  return ids;
}

int TaskPage::Count(TaskEventType type) const {
  return IsWeek() ? TaskHub::Ins().GetWeekTaskNum(type) : TaskHub::Ins().GetDayTaskNum(type);
}

bool TaskPage::IsClaimed(TaskEventType type) const {
  return IsWeek() ? TaskHub::Ins().IsGetWeekTaskReward(type) : TaskHub::Ins().IsGetDayTaskReward(type);
}

void TaskPage::Claim(int taskId) const {
  IsWeek() ? TaskHub::Ins().AddWeekPoint(taskId) : TaskHub::Ins().AddDayPoint(taskId);
}

int TaskPage::Points() const {
  return IsWeek() ? TaskHub::Ins().GetWeekPoint() : TaskHub::Ins().GetDayPoint();
}

int TaskPage::PointsOfLastBox() const {
  const auto& weekly = AllTabs().TbTaskWeekBox.DataList;
  const auto& daily = AllTabs().TbTaskDayBox.DataList;
  // The last row is taken for the highest need, so the box tables must be sorted by points. An
  // empty table gives 0, which a caller must not divide by.
  if (IsWeek()) return weekly.empty() ? 0 : weekly.back().NeedWeekPoint;
  return daily.empty() ? 0 : daily.back().NeedDayPoint;
}

RewardList TaskPage::GetNodeRewardItems(int node) const {
  return IsWeek() ? BoxRewards(AllTabs().TbTaskWeekBox, node) : BoxRewards(AllTabs().TbTaskDayBox, node);
}

Action TaskPage::BoxClaim(int node) const {
  // Captures the period and the box by value and not `this`, because the action runs from the
  // popup after the TaskPage is gone. The stamp is taken now, when the box is offered, and
  // compared when it is claimed.
  return {&TaskHub::Ins(), [node, isWeek = IsWeek(), offered = PeriodStamp()] {
            if (isWeek && offered.IsSameWeek()) TaskHub::Ins().SuccessGetWeekNode(node);
            if (!isWeek && offered.IsSameDay()) TaskHub::Ins().SuccessGetDayNode(node);
          }};
}

}  // namespace tarnwick
