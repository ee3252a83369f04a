#pragma once

#include "framework/enums.h"
#include "ui/home/tasks/goal_cell.h"

namespace tarnwick {

// A daily or weekly task. Claiming it grants its points and its reward at once, without a popup.
class TaskCell : public GoalCell {
 public:
  using GoalCell::Init;
  // A task that the period's table lacks hides the cell.
  void Init(TaskType taskType, int id);
  void Init(TaskType taskType, TaskEventType taskEventType);
  void RefreshState();

 private:
  void GetReward() override;

  int taskId = 0;
  TaskType currTaskType = TaskType::Day;
};

}  // namespace tarnwick
