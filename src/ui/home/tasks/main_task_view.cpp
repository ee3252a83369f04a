/*
 * Shows the current main task and lets the player go to it or claim it. RefreshView redraws the
 * window from TaskHub, both on opening and as the callback of a claim, and closes it when no task
 * is current. GoalOf builds the goal's text according to the task's type. Go closes the window and
 * sends the destination as a message. Two further messages tell the game guide about the Go button
 * and about its use.
 */
#include "ui/home/tasks/main_task_view.h"

#include "config/car_tables.h"
#include "data/hubs/equip_hub.h"
#include "data/hubs/garage_hub.h"
#include "data/hubs/task_hub.h"
#include "framework/language.h"
#include "framework/log.h"
#include "framework/messages/game_guide_event_define.h"
#include "framework/messages/user_event_define.h"
#include "ui/battle/guide/game_guide_hub.h"
#include "ui/framework/item_cell.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/qb_text.h"

namespace tarnwick {
namespace {

using cfg::taskmain::TaskMain;
using Int_Extension::ToLanguage;

constexpr int kGoalText = 45302;
constexpr int kUnlocksText = 45303;
constexpr float kRewardScale = 0.8f;
constexpr int kGuideStepOnGo = 2;
constexpr int kGuideStepAfterGo = 3;

// A task about one car or one piece names it and its target; the content check demands both.
bool HasSubjectAndTarget(const TaskMain& task) {
  // Param1[0] is the id of the car or piece and Param1[1] the target. GoalWith reads both without
  // a check of its own, so this has to be called before it.
  if (task.Param1.size() >= 2) return true;
  Log::Error("主线任务{0}缺少参数，请检查", task.ID);
  return false;
}

// The goal of a task about one car or one piece. One that the tables lack, which the content check refuses,
// goes without its name, with a logged error.
std::string GoalWith(const auto* subject, const TaskMain& task) {
  if (!subject) Log::Error("main task {0} is about {1}, which the tables lack", task.ID, task.Param1[0]);
  return Format(ToLanguage(task.Desc2), subject ? ToLanguage(subject->Name) : "", task.Param1[1]);
}

std::string GoalOf(const TaskMain& task) {
  switch (TaskEventType{task.Type}) {
    case TaskEventType::UpgradeAssignCarAttrCount:
    case TaskEventType::AdvanceAssignCarTo:
    case TaskEventType::UseAssignCarPassLevel:
      if (!HasSubjectAndTarget(task)) return "";
      return GoalWith(GarageHub::Ins().GetCarTb(task.Param1[0]), task);
    case TaskEventType::UseAssignEquipPassLevel:
      if (!HasSubjectAndTarget(task)) return "";
      return GoalWith(EquipHub::Ins().GetEquipTb(task.Param1[0]), task);
    // Other types fill their text with a single parameter: {30} puts 30 into Desc2. With none, or
    // with more than one, the goal stays empty.
    default: return task.Param1.size() == 1 ? Format(ToLanguage(task.Desc2), task.Param1[0]) : "";
  }
}

}  // namespace

REGISTER_WINDOW(MainTaskController);

void MainTaskView::OnInit() {
  BindClose("SafeArea/CloseBtn");
  GoBtn = BindButton("SafeArea/BG/GoBtn", {this, &MainTaskView::Go});
  const Action refresh{this, &MainTaskView::RefreshView};
  // The hub gets RefreshView as a callback, which moves the window on to the task that is current
  // by then, or closes it if there is none.
  GetBtn = BindButton("SafeArea/BG/GetBtn", {this, [refresh] { TaskHub::Ins().GetMainTaskReward(refresh); }});
}

void MainTaskView::RefreshView() {
  TaskHub& tasks = TaskHub::Ins();
  const TaskMain* task = tasks.GetCurrMainTaskTb();
  if (!task) return CloseSelf();

  const ObjectHandle top = Require("SafeArea/BG/Top");
  top->Require<QbText>("TaskName")->SetLanguage(task->Name);
  top->Require<QbText>("TaskDesc")->SetLanguage(task->Desc);
  top->Require<QbText>("TaskDesc2")->SetLanguage(kGoalText, GoalOf(*task));
  const auto unlocks = top->Require<QbText>("TaskUnlockDesc");
  // A Desc1 of 0 means that the task has no line about what it unlocks, so the line is hidden.
  unlocks->Host().SetActive(task->Desc1 != 0);
  if (task->Desc1 != 0) unlocks->SetFormatLanguage(kUnlocksText, {task->Desc1});
  ShowRewardCells(*this, Require("SafeArea/BG/Middle/Reward"), task->Reward, kRewardScale);

  // The lock, the red dot and the rays share this one condition, so they cannot disagree.
  const bool isDue = tasks.IsCompleteMainTask() && !tasks.IsMainTaskOver();
  GetBtn->SetLock(!isDue);
  GetBtn->SetRedPointActive(isDue);
  Require("SafeArea/BG/Middle/Rays")->SetActive(isDue);
  // Sent at the end of each redraw, with the Go button as the object for the guide's step.
  GameGuideEventDefine::OnLoadTrans::SendEventMessage(GuideKey::MainTask, kGuideStepOnGo, GoBtn->Host());
}

void MainTaskView::Go() {
  // Read before the window closes. Without a current task, Go does no more than close it.
  const TaskMain* current = TaskHub::Ins().GetCurrMainTaskTb();
  CloseSelf();
  if (!current) return;
  const TaskMain& task = *current;
  // Stays empty unless the task is to pass a given level; then it holds the first parameter. If
  // that parameter is missing, the error is logged and the player is still sent on, without a
  // chapter.
  std::vector<int> chapter;
  const bool namesChapter = TaskEventType{task.Type} == TaskEventType::PassAssignLevel;
  if (namesChapter && task.Param1.empty()) Log::Error("主线任务{0}缺少参数，请检查", task.ID);
  if (namesChapter && !task.Param1.empty()) chapter.push_back(task.Param1.front());
  // Unlike SkipCell::Go, this opens no window itself; the message alone carries the destination.
  UserEventDefine::SkipView::SendEventMessage(FuncType{task.Goui}, chapter);
  GameGuideEventDefine::OnLoad::SendEventMessage(GuideKey::MainTask, kGuideStepAfterGo);
}

}  // namespace tarnwick
