#pragma once

#include "config/task_tables.h"
#include "data/hubs/task_event_handler.h"
#include "data/records/task_data.h"
#include "engine/core/callback.h"
#include "framework/singleton.h"

namespace tarnwick {

// Daily and weekly tasks, the point boxes that claiming them earns, and the chain of main tasks. Each period
// has one counter for each type of event, so its table has one task of each type at most. Progress arrives as
// TaskEventDefine messages. Whether a daily or weekly task is complete is for its claim button to test.
class TaskHub : public BaseSingleton<TaskHub> {
 public:
  tarnwick::TaskData& TaskData();
  void RefreshDayTaskData();
  void RefrashWeekTaskData();

  // Add to, or set, both the day's and the week's counter.
  void CompleteTask(TaskEventType type, int num);
  void SetTaskParam(TaskEventType type, int num);

  // 0 when the period has no task of that type.
  int GetTaskID(TaskType taskType, TaskEventType type) const;
  // Whether the counter has reached the target, claimed or not.
  bool CanGetTaskReward(TaskType taskType, TaskEventType type);
  // Whether nothing of that type was counted in the period.
  bool IsNull(TaskType taskType, TaskEventType type) { return !Counter(taskType, type); }
  int GetDayTaskNum(TaskEventType type) { return Count(TaskType::Day, type); }
  int GetWeekTaskNum(TaskEventType type) { return Count(TaskType::Week, type); }
  bool IsGetDayTaskReward(TaskEventType type) { return IsClaimed(TaskType::Day, type); }
  bool IsGetWeekTaskReward(TaskEventType type) { return IsClaimed(TaskType::Week, type); }
  int GetDayTaskNum(int type) { return GetDayTaskNum(TaskEventType{type}); }
  int GetWeekTaskNum(int type) { return GetWeekTaskNum(TaskEventType{type}); }
  bool IsGetDayTaskReward(int type) { return IsGetDayTaskReward(TaskEventType{type}); }
  bool IsGetWeekTaskReward(int type) { return IsGetWeekTaskReward(TaskEventType{type}); }

  // Claim a task: its points and, at once, its reward.
  void AddDayPoint(int taskId);
  void AddWeekPoint(int taskId);
  int GetDayPoint() { return TaskData().DayPointNum(); }
  int GetWeekPoint() { return TaskData().WeekPointNum(); }

  // The point boxes, numbered from 1. The task window grants a box and then reports it.
  bool CanGetNode(TaskType taskType, int node);
  bool IsGetNode(TaskType taskType, int node);
  bool IsGetDayNode(int node) { return IsGetNode(TaskType::Day, node); }
  bool IsGetWeekNode(int node) { return IsGetNode(TaskType::Week, node); }
  void SuccessGetDayNode(int node) { ClaimBox(TaskData().GetDayNodeList(), node); }
  void SuccessGetWeekNode(int node) { ClaimBox(TaskData().GetWeekNodeList(), node); }

  // For the badges: a task can be claimed; a box is due; anything waits on that tab.
  bool IsHaveCompleteTask() { return HasUnclaimedTask(TaskType::Day) || HasUnclaimedTask(TaskType::Week); }
  bool IsHaveBoxReward() { return IsBoxDue(TaskType::Day) || IsBoxDue(TaskType::Week); }
  bool IsHaveBoxReward(TaskType taskType);

  // Starts the chain of main tasks, or carries a finished one on if the table has grown.
  void InitTaskData();
  // `args` is an amount or a chapter; or a car or piece, and then an amount.
  void CompleteMainTask(TaskEventType type, const std::vector<int>& args);
  void AddTaskData(TaskEventType type, int param);
  const cfg::taskmain::TaskMain* GetCurrMainTaskTb();
  int GetCurrMainTaskID();
  int GetCurrMainTaskParam(TaskEventType type) { return TaskData().TaskMainDic().GetOr(type); }
  bool IsMainTaskOver();
  bool IsCompleteMainTask();
  // Completes a task whose chapter or stars the player had reached before it came up.
  bool IsPreCompleteMainTask();
  // Shows the reward; taking it moves on to the next task and runs the action.
  void GetMainTaskReward(Action action = {});
  // The main task keeps nothing that would need refreshing, so this has nothing to do.
  void RefreshTaskMain() {}

 protected:
  void OnInit() override;
  void OnDispose() override {
    if (taskEventHandler) taskEventHandler->Dispose();
  }

 private:
  TaskCellData* Counter(TaskType taskType, TaskEventType type);
  int Count(TaskType taskType, TaskEventType type);
  bool IsClaimed(TaskType taskType, TaskEventType type);
  void SetCounts(TaskEventType type, int dayNum, int weekNum);
  bool MarkClaimed(TaskType taskType, TaskEventType type);
  void ClaimBox(std::vector<int>& claimed, int node);
  bool HasUnclaimedTask(TaskType taskType);
  bool IsBoxDue(TaskType taskType);

  bool StartMainTaskAfter(int predecessorID);
  void FinishMainTask();

  std::shared_ptr<tarnwick::TaskData> _taskData;
  std::optional<TaskEventHandler> taskEventHandler;
};

}  // namespace tarnwick
