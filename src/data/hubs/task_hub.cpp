/*
 * Counts progress by event type for the day and the week, and pays out tasks and records boxes on
 * claim. Progress enters through CompleteTask or SetTaskParam, which both end in SetCounts.
 * Completion is not stored: it is worked out on demand by comparing a counter with the target in
 * the table. A claim runs from AddDayPoint or AddWeekPoint through MarkClaimed to the points, and
 * the points decide which boxes are open. Shared state is the record behind TaskData, which is
 * loaded on first use.
 */
#include "data/hubs/task_hub.h"

#include "data/db/data_name_define.h"
#include "data/db/db_extension.h"
#include "data/db/local_db_manager.h"
#include "data/hubs/online_hub.h"
#include "data/hubs/user_hub.h"
#include "data/rewards.h"
#include "framework/log.h"
#include "framework/math_util.h"
#include "framework/messages/red_point_event_define.h"
#include "framework/messages/task_event_define.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

// Added to a box's number to get its table row: box 3 is row 1003.
constexpr int kBoxRowBase = 1000;
constexpr int kPointsPerBox = 20;
constexpr int kMaxPoints = 100;

// What the daily and the weekly table both say about a task.
struct Task {
  int id;
  int target;
};

// The first row of the type wins. For OnlineTime a Param1 of 600 gives a target of 10; for other
// types Param1 is the target as it stands.
std::optional<Task> FindTask(const auto& rows, TaskEventType type) {
  for (const auto& row : rows) {
    if (TaskEventType{row.Type} != type) continue;
    // The table gives time in seconds, the counter in minutes.
    return Task{row.ID, type == TaskEventType::OnlineTime ? MathUtil::ToMinutes(row.Param1) : row.Param1};
  }
  return std::nullopt;
}

// Online and other types have no table here, so GetTaskID gives 0 for them and CanGetTaskReward
// gives false.
std::optional<Task> TaskOf(TaskType taskType, TaskEventType type) {
  if (taskType == TaskType::Day) return FindTask(AllTabs().TbTaskDay.DataList, type);
  if (taskType == TaskType::Week) return FindTask(AllTabs().TbTaskWeek.DataList, type);
  return std::nullopt;
}

void SetCount(TaskCounters& counters, TaskEventType type, int num) {
  auto& counter = counters[type];
  // An existing cell is updated in place because it also carries the claimed flag. Creating one
  // makes IsNull false, even when num is 0.
  if (!counter) counter = std::make_shared<TaskCellData>();
  counter->SetNum(num);
}

// Only the first entry is paid out. With an empty list nothing is granted, but the message is
// still sent.
void GrantTaskReward(const RewardList& rewards) {
  if (!rewards.empty()) UserHub::Ins().AddItemNum(rewards.front().Id, rewards.front().Num);
  TaskEventDefine::OnGetTaskReward::SendEventMessage();
}

}  // namespace

void TaskHub::OnInit() {
  taskEventHandler.emplace(*this);
  InitTaskData();
}

TaskData& TaskHub::TaskData() {
  // InitTaskData calls TaskData again, so this relies on LoadOrCreate having filled _taskData
  // before it returns true; otherwise the two would recurse without end.
  if (LoadOrCreate(_taskData, DataNameDefine::TaskData)) InitTaskData();
  return *_taskData;
}

void TaskHub::RefreshDayTaskData() {
  auto& data = TaskData();
  data.SetDayPointNum(0);
  DB_Extension::ClearChange(data.DayTaskDic(), data);
  DB_Extension::ClearChange(data.GetDayNodeList(), data);
  data.SetLoginDay(SaturatingAdd(data.LoginDay(), 1));
  // Sent after the clearing, since the message comes back through SetTaskParam and writes a new
  // LoginDay counter that clearing would remove. That path also sends OnTaskChanged.
  TaskEventDefine::SetTaskParam::SendEventMessage(TaskEventType::LoginDay, data.LoginDay());
}

void TaskHub::RefrashWeekTaskData() {
  auto& data = TaskData();
  data.SetWeekPointNum(0);
  // The daily reset adds 1 to this, so it has to run after the weekly one for a new week to start
  // at login day 1.
  data.SetLoginDay(0);
  DB_Extension::ClearChange(data.WeekTaskDic(), data);
  DB_Extension::ClearChange(data.GetWeekNodeList(), data);
  TaskEventDefine::OnTaskChanged::SendEventMessage();
}

// The two sums are taken apart because the day's counter is cleared more often: with 0 for the day
// and 12 for the week, a num of 3 stores 3 and 15. A missing counter reads as 0.
void TaskHub::CompleteTask(TaskEventType type, int num) {
  SetCounts(type, SaturatingAdd(GetDayTaskNum(type), num), SaturatingAdd(GetWeekTaskNum(type), num));
}

void TaskHub::SetTaskParam(TaskEventType type, int num) { SetCounts(type, num, num); }

void TaskHub::SetCounts(TaskEventType type, int dayNum, int weekNum) {
  SetCount(TaskData().DayTaskDic(), type, dayNum);
  SetCount(TaskData().WeekTaskDic(), type, weekNum);
  TaskEventDefine::OnTaskChanged::SendEventMessage();
}

// The dictionary owns the cell, so the pointer must not be kept across a reset. It is null when
// the type has no counter yet.
TaskCellData* TaskHub::Counter(TaskType taskType, TaskEventType type) {
  if (taskType == TaskType::Day) return TaskData().DayTaskDic().GetOr(type).get();
  if (taskType == TaskType::Week) return TaskData().WeekTaskDic().GetOr(type).get();
  return nullptr;
}

int TaskHub::Count(TaskType taskType, TaskEventType type) {
  const auto* counter = Counter(taskType, type);
  return counter ? counter->Num() : 0;
}

bool TaskHub::IsClaimed(TaskType taskType, TaskEventType type) {
  const auto* counter = Counter(taskType, type);
  return counter && counter->IsGet();
}

int TaskHub::GetTaskID(TaskType taskType, TaskEventType type) const {
  const auto task = TaskOf(taskType, type);
  return task ? task->id : 0;
}

bool TaskHub::CanGetTaskReward(TaskType taskType, TaskEventType type) {
  const auto task = TaskOf(taskType, type);
  return task && Count(taskType, type) >= task->target;
}

bool TaskHub::MarkClaimed(TaskType taskType, TaskEventType type) {
  // This also keeps the SetIsGet call below from going through a null pointer.
  if (IsNull(taskType, type)) return false;
  if (IsClaimed(taskType, type)) {
    Log::Info("已经领取过奖励");
    return false;
  }
  Counter(taskType, type)->SetIsGet(true);
  return true;
}

// Marking comes before paying, so a second call for the same task stops at MarkClaimed and adds
// neither points nor reward.
void TaskHub::AddDayPoint(int taskId) {
  const auto* row = FindRow(AllTabs().TbTaskDay, taskId);
  if (!row || !MarkClaimed(TaskType::Day, TaskEventType{row->Type})) return;
  TaskData().SetDayPointNum(SaturatingAdd(GetDayPoint(), row->DayPoint));
  GrantTaskReward(row->Reward);
}

void TaskHub::AddWeekPoint(int taskId) {
  const auto* row = FindRow(AllTabs().TbTaskWeek, taskId);
  if (!row || !MarkClaimed(TaskType::Week, TaskEventType{row->Type})) return;
  TaskData().SetWeekPointNum(SaturatingAdd(GetWeekPoint(), row->WeekPoint));
  GrantTaskReward(row->Reward);
}

// Tests the points only; whether the box was already taken is for IsGetNode to tell.
bool TaskHub::CanGetNode(TaskType taskType, int node) {
  const int row = kBoxRowBase + node;
  if (taskType == TaskType::Day) {
    const auto* box = FindRow(AllTabs().TbTaskDayBox, row);
    return box && GetDayPoint() >= box->NeedDayPoint;
  }
  if (taskType == TaskType::Week) {
    const auto* box = FindRow(AllTabs().TbTaskWeekBox, row);
    return box && GetWeekPoint() >= box->NeedWeekPoint;
  }
  return false;
}

bool TaskHub::IsGetNode(TaskType taskType, int node) {
  if (taskType == TaskType::Day) return DB_Extension::Contains(TaskData().GetDayNodeList(), node);
  if (taskType == TaskType::Week) return DB_Extension::Contains(TaskData().GetWeekNodeList(), node);
  return false;
}

// Only records the box. `claimed` must be one of the node lists inside TaskData, as that is the
// record passed along with it.
void TaskHub::ClaimBox(std::vector<int>& claimed, int node) {
  DB_Extension::AddChange(claimed, node, TaskData());
  RedPointEventDefine::RefreshTaskRedPoint::SendEventMessage();
}

// Anything but Day reads the week's counters, so callers pass Day or Week only. Counters whose
// type has no task in the table are passed over, because CanGetTaskReward is false for them.
bool TaskHub::HasUnclaimedTask(TaskType taskType) {
  const auto& counters = taskType == TaskType::Day ? TaskData().DayTaskDic() : TaskData().WeekTaskDic();
  return std::ranges::any_of(counters, [&](const auto& entry) {
    return !entry.second->IsGet() && CanGetTaskReward(taskType, entry.first);
  });
}

// Compares how many boxes were claimed with how many the points have opened, not which ones. With
// 65 points, 65 / 20 gives 3 opened boxes, so one is due while fewer than 3 are claimed.
bool TaskHub::IsBoxDue(TaskType taskType) {
  const bool isDay = taskType == TaskType::Day;
  const int points = isDay ? GetDayPoint() : GetWeekPoint();
  const auto& claimed = isDay ? TaskData().GetDayNodeList() : TaskData().GetWeekNodeList();
  return points <= kMaxPoints && std::ssize(claimed) < points / kPointsPerBox;
}

bool TaskHub::IsHaveBoxReward(TaskType taskType) {
  if (taskType == TaskType::Online) return OnlineHub::Ins().IsHasOnlineReward();
  if (taskType != TaskType::Day && taskType != TaskType::Week) return false;
  return IsBoxDue(taskType) || HasUnclaimedTask(taskType);
}

}  // namespace tarnwick
