/*
 * Leads the player along a chain of main tasks in which each row names its predecessor in Needid.
 * One current task is kept in the record, beside running totals by event type. CompleteMainTask
 * adds to the total and decides whether the task is completed; GetMainTaskReward then shows the
 * reward and hands over a callback that calls FinishMainTask. That starts the successor or, at the
 * end of the chain, marks the task as over, from where InitTaskData can carry on.
 */
#include "data/db/db_extension.h"
#include "data/hub_presenter.h"
#include "data/hubs/garage_hub.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/task_hub.h"
#include "data/rewards.h"
#include "framework/log.h"
#include "framework/messages/task_event_define.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

using enum TaskEventType;

// The Needid of the first task in the chain. GetCurrMainTaskID also returns 0 when there is no
// task.
constexpr int kNoPredecessor = 0;

// Of one parameter, that one; of two, the second, for the first then names a car or a piece.
int AmountOf(const std::vector<int>& parameters) { return parameters.at(parameters.size() == 1 ? 0 : 1); }

// The content check gives every main task its values; a row without them is never completed.
bool HasParameters(const cfg::taskmain::TaskMain& row) {
  if (!row.Param1.empty()) return true;
  Log::Error("主线任务{0}缺少参数，请检查", row.ID);
  return false;
}

// A row with {7, 3} gives Param1 7 and Param2 3, a row with {7} sets only Param1, and any other
// count leaves both at their defaults.
MainTaskData NewMainTask(const cfg::taskmain::TaskMain& row) {
  MainTaskData task{.MainTaskID = row.ID, .TaskEventType = TaskEventType{row.Type}};
  if (row.Param1.size() == 1 || row.Param1.size() == 2) task.Param1 = row.Param1[0];
  if (row.Param1.size() == 2) task.Param2 = row.Param1[1];
  return task;
}

}  // namespace

void TaskHub::InitTaskData() {
  if (!TaskData().CurrMainTaskData()) {
    // The ID check keeps a record with ID 0 from starting the chain from the beginning again. If
    // no row follows the finished task, the record stays as it is.
    StartMainTaskAfter(kNoPredecessor);
  } else if (IsMainTaskOver() && GetCurrMainTaskID() != kNoPredecessor) {
    StartMainTaskAfter(GetCurrMainTaskID());
  }
}

bool TaskHub::StartMainTaskAfter(int predecessorID) {
  const auto& rows = AllTabs().TbTaskMain.DataList;
  const auto next = std::ranges::find(rows, predecessorID, &cfg::taskmain::TaskMain::Needid);
  if (next == rows.end()) return false;
  TaskData().SetCurrMainTaskData(NewMainTask(*next));
  return true;
}

void TaskHub::CompleteMainTask(TaskEventType type, const std::vector<int>& args) {
  const auto* row = GetCurrMainTaskTb();
  MainTaskData* task = TaskData().CurrMainTaskData();
  // A row is found only when there is a current task, so testing `row` first also covers the use
  // of `task` at the end.
  if (!row || TaskEventType{row->Type} != type || args.empty() || task->isCompleted) return;
  if (!HasParameters(*row)) return;

  const bool isAssigned = args.front() == task->Param1;
  // For a task with {7, 3}, the event {7, 1} adds 1 and {8, 1} adds nothing. A single argument is
  // an amount and is added, except for PassAssignLevel, where it is a chapter and must match. The
  // total is read only after this.
  if (isAssigned || (args.size() == 1 && type != PassAssignLevel)) AddTaskData(type, AmountOf(args));
  const int target = AmountOf(row->Param1);
  const bool isReached = GetCurrMainTaskParam(type) >= target;
  switch (type) {
    case PassEndlessLevel:
    case UltimateSkill: task->isCompleted = isReached; break;
    case PassAssignLevel: task->isCompleted = args.front() == row->Param1.front(); break;
    case UpgradeAssignCarAttrCount:
    case UseAssignEquipPassLevel:
    case UseAssignCarPassLevel: task->isCompleted = isAssigned && isReached; break;
    // Judged by the event's own amount, not the total: rising to 2 and then to 3 would add up to
    // 5.
    case AdvanceAssignCarTo: task->isCompleted = isAssigned && AmountOf(args) >= target; break;
    default: break;
  }
  Log::Info("任务:{0}状态:{1}", task->MainTaskID, task->isCompleted);
  TaskEventDefine::OnTaskChanged::SendEventMessage();
}

void TaskHub::AddTaskData(TaskEventType type, int param) {
  DB_Extension::NewOrAdd(TaskData().TaskMainDic(), type, param);
  DB_Extension::SaveChange(TaskData().TaskMainDic(), TaskData());
}

const cfg::taskmain::TaskMain* TaskHub::GetCurrMainTaskTb() {
  return TaskData().CurrMainTaskData() ? AllTabs().TbTaskMain.GetOrDefault(GetCurrMainTaskID()) : nullptr;
}

int TaskHub::GetCurrMainTaskID() {
  const MainTaskData* task = TaskData().CurrMainTaskData();
  return task ? task->MainTaskID : 0;
}

// A task that the table no longer has ends the chain too.
bool TaskHub::IsMainTaskOver() { return !GetCurrMainTaskTb() || TaskData().CurrMainTaskData()->isOver; }

// The order matters: the first test makes sure that a task exists, and the second keeps
// IsPreCompleteMainTask from overwriting a flag that is already true.
bool TaskHub::IsCompleteMainTask() {
  return !IsMainTaskOver() && (TaskData().CurrMainTaskData()->isCompleted || IsPreCompleteMainTask());
}

// Stores its result in isCompleted, which is false for types other than the two tested here, so it
// should be asked only while the task is not completed.
bool TaskHub::IsPreCompleteMainTask() {
  const auto* row = GetCurrMainTaskTb();
  if (!row || !HasParameters(*row)) return false;
  bool isCompleted = false;
  if (TaskEventType{row->Type} == AdvanceAssignCarTo) {
    const auto car = GarageHub::Ins().GetCarData(row->Param1.at(0));
    isCompleted = car && car->StarNum() >= AmountOf(row->Param1);
  } else if (TaskEventType{row->Type} == PassAssignLevel) {
    // The current level must be past the chapter: chapter 5 counts once the current level is 6.
    isCompleted = AmountOf(row->Param1) < LevelHub::Ins().GetCurrLevel();
  }
  TaskData().CurrMainTaskData()->isCompleted = isCompleted;
  return isCompleted;
}

void TaskHub::GetMainTaskReward(Action action) {
  if (IsMainTaskOver() || !TaskData().CurrMainTaskData()->isCompleted) return;
  // The callback owns `action`, as it can run after this method has returned. FinishMainTask goes
  // first so that the action and the listeners find the next task in place.
  const auto book = [this, action = std::move(action)] {
    FinishMainTask();
    action();
    TaskEventDefine::OnGetTaskReward::SendEventMessage();
  };
  HubPresenter::Ins().ShowBoxGacha(SumRewards(GetCurrMainTaskTb()->Reward), {{this, book}});
}

void TaskHub::FinishMainTask() {
  // A copy, because StartMainTaskAfter replaces the current task while its ID and isOver are still
  // needed here.
  MainTaskData finished = *TaskData().CurrMainTaskData();
  const TaskEventType type = finished.TaskEventType;
  // Without this the next task of the same type would start from the old total. The two exempt
  // types are not judged by their totals.
  if (type != PassAssignLevel && type != AdvanceAssignCarTo) TaskData().TaskMainDic().erase(type);
  if (StartMainTaskAfter(finished.MainTaskID)) return;
  finished.isOver = true;
  TaskData().SetCurrMainTaskData(finished);
}

}  // namespace tarnwick
