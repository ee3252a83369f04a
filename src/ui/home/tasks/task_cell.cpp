/*
 * Shows one daily or weekly task, reading it through TaskPage so that both periods share the code.
 * Init stores the period and the id, and RefreshState looks the task up anew on each redraw.
 */
#include "ui/home/tasks/task_cell.h"

#include "data/hubs/task_hub.h"
#include "engine/ui/image.h"
#include "framework/messages/red_point_event_define.h"
#include "ui/framework/celebration.h"
#include "ui/framework/qb_text.h"
#include "ui/framework/rich_text.h"
#include "ui/home/tasks/task_page.h"

namespace tarnwick {
namespace {

constexpr float kRewardScale = 0.45f;

}  // namespace

REGISTER_COMPONENT(TaskCell);

void TaskCell::Init(TaskType taskType, int id) {
  currTaskType = taskType;
  taskId = id;
  RefreshState();
}

void TaskCell::Init(TaskType taskType, TaskEventType taskEventType) {
  Init(taskType, TaskHub::Ins().GetTaskID(taskType, taskEventType));
}

void TaskCell::RefreshState() {
  const TaskPage page(currTaskType);
  const auto task = page.Find(taskId);
  if (!task) return Host().SetActive(false);
  SetLanguage(Require<RichText>("Info"), task->description, task->target);
  // Progress and claim are looked up by the task's type, not its id, so two tasks of one type in
  // the same period would share them.
  ShowProgress(page.Count(task->type), task->target, page.IsClaimed(task->type));
  Require<Image>("Medal/Icon")->SetSprite(LoadSprite("MainViewAtlas", page.MedalSprite()));
  Require<QbText>("Medal/Text")->SetText(task->points);
  ShowReward(task->rewards->at(0), kRewardScale);
}

void TaskCell::GetReward() {
  // Claimed before the message goes out, because TaskView answers it by redrawing the list, which
  // must already find the task claimed.
  TaskPage(currTaskType).Claim(taskId);
  RedPointEventDefine::RefreshTaskRedPoint::SendEventMessage();
  Require<Celebration>("Burst")->Play();
}

}  // namespace tarnwick
