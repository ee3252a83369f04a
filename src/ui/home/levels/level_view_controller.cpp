/*
 * Drives the screen where a chapter is browsed, started or swept. The chosen chapter is held in
 * _currLevel, which SetCurrLevel keeps in range and from which the buttons, arrows and box bar are
 * redrawn. Hub messages arrive through m_EventGroup and trigger only the redraws they affect,
 * while arrow taps and jumps from elsewhere change the chapter first and redraw after. Starting
 * and sweeping repeat their checks at the tap, since the buttons show only the state of their last
 * refresh.
 */
#include "config/chapter_tables.h"
#include "config/task_tables.h"
#include "config/weapon_tables.h"
#include "data/hubs/equip_hub.h"
#include "data/hubs/garage_hub.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/task_hub.h"
#include "data/hubs/user_hub.h"
#include "engine/ui/image.h"
#include "framework/log.h"
#include "framework/messages/game_guide_event_define.h"
#include "framework/messages/level_event_define.h"
#include "framework/messages/scene_event_define.h"
#include "framework/messages/setting_event_define.h"
#include "framework/messages/task_event_define.h"
#include "shell/global_config.h"
#include "shell/table_manager.h"
#include "ui/battle/guide/game_guide_hub.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/qb_text.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/hub/get_power_view.h"
#include "ui/home/levels/departure_checks.h"
#include "ui/home/levels/level_view.h"

namespace tarnwick {
namespace {

constexpr int kGuideStepAfterStart = 4;
constexpr Vec2 kStartAlone{0, 180};
constexpr Vec2 kStartBesideSweep{-210, 180};

// A piece's id changes with its level, so any level of it counts.
bool IsFamilyEquipped(int equipID) {
  // Ids without a weapon row match nothing, so both sides are looked up before their WeaponId
  // values are compared.
  const auto& weapons = AllTabs().TbWeapon;
  const auto* wanted = weapons.GetOrDefault(equipID);
  return wanted && std::ranges::any_of(EquipHub::Ins().GetCurrEquip(), [&](int id) {
           const auto* piece = weapons.GetOrDefault(id);
           return piece && piece->WeaponId == wanted->WeaponId;
         });
}

// The equipment event is sent only when the main task's first parameter names a family that is
// worn, and it carries the task's id, not that of the worn piece. The car event is sent on each
// start.
void ReportLoadout() {
  using Report = TaskEventDefine::CompleteMainTask;
  const auto* task = TaskHub::Ins().GetCurrMainTaskTb();
  if (task && !task->Param1.empty() && IsFamilyEquipped(task->Param1[0])) {
    Report::SendEventMessage(TaskEventType::UseAssignEquipPassLevel, task->Param1[0], 1);
  }
  Report::SendEventMessage(TaskEventType::UseAssignCarPassLevel, GarageHub::Ins().GetCurrPlayCarID(), 1);
}

}  // namespace

REGISTER_WINDOW(LevelViewController);

void LevelViewController::OnInit() { SetCurrLevel(LevelHub::Ins().GetCurrLevel()); }

// Handlers that only redraw the view are bound to the view itself; the others need _currLevel or
// the buttons and go through the controller.
void LevelViewController::OnEnable(const WindowArgs&) {
  using Self = LevelViewController;
  m_EventGroup.Listen<LevelEventDefine::PassLevel>(this, &Self::OnLevelEvent<LevelEventDefine::PassLevel>);
  m_EventGroup.Listen<LevelEventDefine::RefrashDailyTimes>(
      this, &Self::OnLevelEvent<LevelEventDefine::RefrashDailyTimes>);
  m_EventGroup.Listen<LevelEventDefine::GetBoxReward>(this,
                                                      &Self::OnLevelEvent<LevelEventDefine::GetBoxReward>);
  m_EventGroup.Listen<UserEventDefine::CurrencyChanged>(this, &Self::OnCurrencyChanged);
  m_EventGroup.Listen<TaskEventDefine::OnGetTaskReward, TaskEventDefine::OnTaskChanged>(
      View().Get(), &LevelView::RefreshMainTaskBtn);
  m_EventGroup.Listen<UserEventDefine::SkipView>(this, &Self::OnSkipView);
  // The settings open over this tab.
  m_EventGroup.Listen<SettingEventDefine::LanguageChanged>(View().Get(), &LevelView::RefreshLevelShow);
}

const cfg::chapter::Chapter* LevelViewController::Chapter() const {
  return FindRow(AllTabs().TbChapter, _currLevel);
}

// The lower bound is applied last, so the result is at least 1 even if the tables give a maximum
// of 0. With a maximum of 20, level 21 becomes 20 and level 0 becomes 1.
void LevelViewController::SetCurrLevel(int level) {
  _currLevel = std::max(std::min(level, LevelHub::Ins().GetMaxLevelNum()), 1);
}

// Part of the answer is the start button's lock, so it is only as fresh as the last
// RefreshGameBtn.
bool LevelViewController::CanStartGame() const {
  const auto* chapter = Chapter();
  return chapter && !View()->StartBtn->IsLocked() && EquipHub::Ins().IsEquipedFill() &&
         UserHub::Ins().GetPowerNum() >= chapter->CostAp;
}

// Nothing is spent until the chapter, the equipment slots and the power have all passed, in that
// order; empty slots are reported before missing power.
void LevelViewController::StartGame() {
  const auto* chapter = Chapter();
  if (!chapter) return;
  if (!EquipHub::Ins().IsEquipedFill()) return GuideToFillSlots();
  if (RefuseWithoutPower(chapter->CostAp)) return;
  UserHub::Ins().SubPowerNum(chapter->CostAp);
  TaskEventDefine::CompleteTask::SendEventMessage(TaskEventType::PassLevel, 1);
  // This destroys the window, which stays usable until the frame ends.
  SceneEventDefine::ChangeToBattleScene::SendEventMessage(_currLevel, GameMode::Battle);
  ReportLoadout();
  GameGuideEventDefine::OnLoad::SendEventMessage(GuideKey::MainTask, kGuideStepAfterStart);
  Log::Info("开始第{0}关", _currLevel);
}

// Only the power is checked here. The sweep and its cost are booked in the callback given to the
// hub, not at the tap.
void LevelViewController::PassBtn() {
  const auto* chapter = Chapter();
  if (!chapter) return;
  const int cost = chapter->ClearAp;
  if (RefuseWithoutPower(cost)) return;
  // The callback may outlive this tab, so it copies the cost and holds the tab by a handle that is
  // tested before use. The payment goes to the hubs and happens with or without the tab.
  const auto pay = [cost, tab = Handle<LevelViewController>(this)] {
    LevelHub::Ins().AddClearNum(-1);
    UserHub::Ins().SubPowerNum(cost);
    if (tab) tab->OnSweepsChanged();
    TaskEventDefine::CompleteTask::SendEventMessage(TaskEventType::ClearLevel, 1);
  };
  LevelHub::Ins().GetClearReward(_currLevel, {&LevelHub::Ins(), pay});
}

// At either end the clamp leaves the level unchanged. The node panel is closed because it
// described a box of the chapter just left.
void LevelViewController::LevelCtrl(bool isRight) {
  SetCurrLevel(_currLevel + (isRight ? 1 : -1));
  RefrashLevelCtrlBtn();
  View()->RefreshLevelShow();
  View()->CloseNodeInfo();
  RefrashLevelNode();
}

void LevelViewController::RefreshGameBtn() {
  const LevelView& view = *View();
  LevelHub& levels = LevelHub::Ins();
  const int power = UserHub::Ins().GetPowerNum();
  // With the hub at level 5, chapters 1 to 4 are passed and can be swept, 5 can only be started
  // and 6 is locked.
  const bool isPassed = _currLevel < levels.GetCurrLevel();
  // A chapter that the tables lack can be neither played nor swept.
  const auto* chapter = Chapter();
  // The null test comes first, so ClearAp is read only from a chapter that exists.
  view.PassBtn->SetLock(!chapter || !isPassed || power < chapter->ClearAp ||
                        levels.LevelData().ClearNum() < 1);
  view.PassBtn->Host().SetActive(isPassed);
  view.PassNumber->Host().SetActive(isPassed);

  QbButton& start = *view.StartBtn;
  start.SetLock(!chapter || _currLevel > levels.GetCurrLevel());
  start.Host().SetAnchoredPosition(isPassed ? kStartBesideSweep : kStartAlone);
  if (!chapter) return start.Host().Require<QbText>("Cost/Text")->SetText("");
  start.Host().Require<QbText>("Cost/Text")->SetText(chapter->CostAp);
  const Action offerPower{this, [] { UIManager::Ins().Show<GetPowerViewController>(); }};
  // Too little power does not lock the button but changes what it does: at a cost of 5, a player
  // with 4 power gets the power window and one with 5 starts. The choice is made here, so a change
  // of power has to lead back to this method.
  start.ClearAddListener(power < chapter->CostAp ? offerPower
                                                 : Action{this, &LevelViewController::StartGame});
}

void LevelViewController::RefrashLevelCtrlBtn() {
  const LevelView& view = *View();
  view.RightBtn->Host().SetActive(_currLevel != LevelHub::Ins().GetMaxLevelNum());
  view.LeftBtn->Host().SetActive(_currLevel != 1);
  view.RightBtn->SetRedPointActive(IsHaveReward(true));
  view.LeftBtn->SetRedPointActive(IsHaveReward(false));
  RefreshGameBtn();
}

// Looks strictly to one side of the shown chapter, whose own boxes raise no red point on either
// arrow.
bool LevelViewController::IsHaveReward(bool isRight) const {
  LevelHub& levels = LevelHub::Ins();
  for (const auto& [level, claimed] : levels.LevelData().GetNodeDic()) {
    if (isRight ? level <= _currLevel : level >= _currLevel) continue;
    // In the level being played, the current node is not yet passed and earns nothing: at node 3,
    // two boxes are earned, so one claimed box means a reward is waiting. Other levels count as
    // having earned all their boxes.
    const int earned =
        level == levels.GetCurrLevel() ? levels.GetCurrNode() - 1 : GlobalConfig::EachLevelNodeNum;
    if (std::ssize(claimed) < earned) return true;
  }
  return false;
}

// The bar runs from the first box to the last.
void LevelViewController::RefrashLevelNode() {
  LevelHub& levels = LevelHub::Ins();
  const int reached = levels.GetCurrLevel();
  Log::Info("{0}-{1}-{2}", reached, levels.GetCurrNode(), levels.LevelData().PassNodeNum());
  // The bar has three states: full for a passed chapter, half when the reached chapter is at its
  // last node, and empty otherwise.
  const bool isHalfway = _currLevel == reached && levels.GetCurrNode() == GlobalConfig::EachLevelNodeNum;
  View()->Slider->SetFillAmount(isHalfway ? 0.5f : _currLevel < reached ? 1 : 0);
  View()->RefrashNodeState();
}

// The branch is chosen at compile time from the message type. Anything but the two named types
// lands in the last branch, so a new message that needs more than the node redraw needs its own
// case.
template <class Message>
void LevelViewController::OnLevelEvent(const Message&) {
  if constexpr (std::is_same_v<Message, LevelEventDefine::PassLevel>) {
    RefrashLevelNode();
    RefrashLevelCtrlBtn();
  } else if constexpr (std::is_same_v<Message, LevelEventDefine::RefrashDailyTimes>) {
    OnSweepsChanged();
  } else {
    RefrashLevelNode();
  }
}

// Shared by the daily reset message and the sweep callback: the count of sweeps left also decides
// the sweep button's lock.
void LevelViewController::OnSweepsChanged() {
  View()->RefrashDailyTimes();
  RefreshGameBtn();
}

// The currency may be power, on which the locks and the start button's action depend.
void LevelViewController::OnCurrencyChanged() {
  RefreshGameBtn();
  View()->CloseNodeInfo();
}

// Jumps meant for other functions, or without exactly one argument, are ignored. The level is
// clamped like any other, so a jump past the last chapter shows the last one.
void LevelViewController::OnSkipView(const UserEventDefine::SkipView& jump) {
  if (jump.FuncType != FuncType::Level || jump.Args.size() != 1) return;
  SetCurrLevel(jump.Args[0]);
  View()->RefreshView();
}

}  // namespace tarnwick
