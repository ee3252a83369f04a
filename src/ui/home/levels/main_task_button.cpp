/*
 * Redraws the main task button from the TaskHub's current state. ShowMainTaskOn fills in the task,
 * switches between the running and the finished look, and sets the tap action anew, so it can be
 * called after any change of the task.
 */
#include "ui/home/levels/main_task_button.h"

#include "config/task_tables.h"
#include "data/hubs/garage_hub.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/task_hub.h"
#include "data/red_points/red_point_util.h"
#include "engine/ui/image.h"
#include "framework/messages/game_guide_event_define.h"
#include "ui/battle/guide/game_guide_hub.h"
#include "ui/framework/qb_text.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/tasks/main_task_view.h"

namespace tarnwick {
namespace {

constexpr int kGuideStepInPopup = 2;

// Progress comes from three places: the passed level, the star number of the car named by the
// first parameter, or the TaskHub's own counter. A car without data counts as 0.
int ProgressOf(const cfg::taskmain::TaskMain& task) {
  const TaskEventType type{task.Type};
  if (type == TaskEventType::PassAssignLevel) return LevelHub::Ins().GetCurrPassLevel();
  if (type != TaskEventType::AdvanceAssignCarTo) return TaskHub::Ins().GetCurrMainTaskParam(type);
  const auto car = task.Param1.empty() ? nullptr : GarageHub::Ins().GetCarData(task.Param1.front());
  return car ? car->StarNum() : 0;
}

void ShowTask(SceneObject& button, const cfg::taskmain::TaskMain& task) {
  // The content check gives every main task its target; the popup reports one that has none.
  if (task.Param1.empty()) return;
  // A lone parameter is itself the target; otherwise the second one is, so {7} gives 7 and {3, 10}
  // gives 10.
  const int target = task.Param1[task.Param1.size() == 1 ? 0 : 1];
  // A completed task shows its target as its value, such as 10/10, whatever the counter says.
  const int value = TaskHub::Ins().IsCompleteMainTask() ? target : ProgressOf(task);
  button.Require<QbText>("TaskInfo")->SetLanguage(task.Name);
  button.Require<QbText>("Progress/Slider/Text")->SetText(Format("{0}/{1}", value, target));
  // A target of 0 fills the bar instead of dividing by zero.
  button.Require<Image>("Progress/Slider")
      ->SetFillAmount(target > 0 ? static_cast<float>(value) / target : 1);
}

void OpenPopup() {
  UIManager::Ins().Show<MainTaskController>();
  GameGuideEventDefine::OnLoad::SendEventMessage(GuideKey::MainTask, kGuideStepInPopup);
}

}  // namespace

void ShowMainTaskOn(QbButton& button) {
  SceneObject& host = button.Host();
  if (const auto* task = TaskHub::Ins().GetCurrMainTaskTb()) ShowTask(host, *task);
  const bool isOver = TaskHub::Ins().IsMainTaskOver();
  for (const char* part : {"Progress", "TaskInfo", "RedPoint"}) host.Require(part)->SetActive(!isOver);
  host.Require("Complete")->SetActive(isOver);
  host.SetActive(RedPointUtil::IsUnlockFunc(FuncType::MainTask));
  button.SetAudioID(isOver ? 0 : QbButton::kClickSound);
  // The old listener goes first, so repeated refreshes do not stack up popups on one tap, and a
  // finished chain leaves none.
  button.RemoveListener();
  if (!isOver) button.AddListener({&button, [] { OpenPopup(); }});
}

}  // namespace tarnwick
