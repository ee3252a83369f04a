#include "ui/home/events/endless_pop_view.h"

#include "config/chapter_tables.h"
#include "data/hubs/equip_hub.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/user_hub.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/messages/red_point_event_define.h"
#include "framework/messages/scene_event_define.h"
#include "framework/messages/task_event_define.h"
#include "framework/messages/user_event_define.h"
#include "shell/table_manager.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/qb_text.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/hub/main_view.h"
#include "ui/home/levels/departure_checks.h"
#include "ui/home/levels/level_view.h"
#include "ui/home/rewards/reward_preview.h"

namespace tarnwick {
namespace {

constexpr int kEndlessLevel = 1;
constexpr int kWaveText = 2035;
constexpr int kBestWaveText = 40022;
constexpr int kWaveIdBase = 10000;
constexpr int kBelowOtherPopups = -1;

bool HasEndlessLevel() { return FindRow(AllTabs().TbLevelEndless, kEndlessLevel) != nullptr; }

int PowerCost() {
  const auto* level = AllTabs().TbLevelEndless.GetOrDefault(kEndlessLevel);
  return level ? level->CostAp : 0;
}

int HighestBox() { return LevelHub::Ins().GetEndlessHighNode(); }

// The page that holds the highest box earned, or the first.
int HighestPage() { return std::max(HighestBox() - 1, 0) / EndlessPopView::kBoxesPerPage; }

// The arrows never lead past the highest page; turned by other means, the pages go on a little past the
// table's last box, where every place is shut.
int FarthestPage() {
  return static_cast<int>(AllTabs().TbLevelEndlessbox.DataList.size()) / EndlessPopView::kBoxesPerPage + 1;
}

// Only an earned box can wait: a page left open over a new week has none before it.
bool IsAnyWaiting(int firstBox, int lastBox) {
  for (int box = firstBox; box <= lastBox; ++box) {
    if (LevelHub::Ins().CanGetEndlessReward(box)) return true;
  }
  return false;
}

}  // namespace

REGISTER_WINDOW(EndlessPopController);

void EndlessPopController::OnEnable(const WindowArgs&) {
  m_EventGroup.Listen<UserEventDefine::CurrencyChanged, RedPointEventDefine::ActivityRedPoint,
                      UserEventDefine::RefrashAllDaily>(this, [this] { View()->RefrashView(); });
  // The prompt about an empty slot leads to a tab, which this would go on hiding.
  m_EventGroup.Listen<UserEventDefine::SkipView>(this, [this](const UserEventDefine::SkipView& jump) {
    if (jump.FuncType != FuncType::Endless) CloseSelf();
  });
  _currWavePage = HighestPage();
}

void EndlessPopController::LevelCtrl(bool isRight) {
  _currWavePage = std::clamp(_currWavePage + (isRight ? 1 : -1), 0, FarthestPage());
  View()->RefrashView();
}

void EndlessPopController::StartGame() {
  if (!HasEndlessLevel()) return;
  if (!EquipHub::Ins().IsEquipedFill()) return PromptToFillSlots();
  if (RefuseWithoutPower(PowerCost())) return;
  UserHub::Ins().SubPowerNum(PowerCost());
  TaskEventDefine::CompleteTask::SendEventMessage(TaskEventType::PassEndlessLevel, 1);
  TaskEventDefine::CompleteMainTask::SendEventMessage(TaskEventType::PassEndlessLevel, 1, 0);
  TaskEventDefine::CompleteTask::SendEventMessage(TaskEventType::PassLevel, 1);
  SceneEventDefine::ChangeToBattleScene::SendEventMessage(kEndlessLevel, GameMode::Endless);
}

void EndlessPopView::OnInit() {
  winCtrl = Ctrl<EndlessPopController>();
  for (int place = 1; place <= kBoxesPerPage; ++place) {
    nodesDic[place - 1] = BindButton(Format("SafeArea/Middle/Progress/Node{0}", place),
                                     {this, [this, place] { OnClickNode(place); }});
  }
  BoxLeft = BindButton("SafeArea/Middle/BoxLeft", {this, [this] { winCtrl->LevelCtrl(false); }});
  BoxRight = BindButton("SafeArea/Middle/BoxRight", {this, [this] { winCtrl->LevelCtrl(true); }});
  BindButton("NullClick", {this, &EndlessPopView::CloseNodeInfo});
  BindClose("SafeArea/CloseBtn");
  StartBtn = BindButton("SafeArea/DownInfo/StartBtn", {winCtrl, &EndlessPopController::StartGame});
  StartBtn->Host().Require<QbText>("Cost/Text")->SetText(PowerCost());
}

void EndlessPopView::OnEnable(const WindowArgs&) {
  RootCanvas()->sortingOrder = kBelowOtherPopups;
  MainView::SetPowerObj(true);
  RefrashView();
}

void EndlessPopView::OnDisable() {
  MainView::SetPowerObj(static_cast<bool>(UIManager::Ins().GetWindow<LevelViewController>()));
}

// The power bar stays in sight, and its "+" may fill power while this is open, so the lock is not kept from
// the opening.
void EndlessPopView::RefrashView() {
  StartBtn->SetLock(UserHub::Ins().GetPowerNum() < PowerCost());
  CloseNodeInfo();
  RefrashNodeBox();
  RefrashCtrlBtn();
  Require<QbText>("SafeArea/UpInfo/HighWave")
      ->SetLanguage(kBestWaveText, LevelHub::Ins().LevelData().EndlessHighWave());
}

int EndlessPopView::BoxAt(int place) const { return winCtrl->CurrWavePage() * kBoxesPerPage + place; }

void EndlessPopView::RefrashNodeBox() {
  // The bar runs from the page's first box to its last.
  Require<Image>("SafeArea/Middle/Progress/Slider")
      ->SetFillAmount(static_cast<float>(HighestBox() - BoxAt(1)) / (kBoxesPerPage - 1));
  for (int place = 1; place <= kBoxesPerPage; ++place) {
    QbButton& button = *nodesDic[place - 1];
    const auto* row = AllTabs().TbLevelEndlessbox.GetOrDefault(BoxAt(place));
    // A place that the table has no box for stays on the road, shut and without a wave to name.
    button.SetLock(row == nullptr);
    if (!row) {
      button.SetRedPointActive(false);
      button.Host().Require<QbText>("Text")->SetText("");
      button.Host().Require("Tick")->SetActive(false);
      continue;
    }
    const bool isClaimed = LevelHub::Ins().IsGetEndlessReward(row->ID);
    button.Host().Require<QbText>("Text")->SetLanguage(kWaveText, row->Type - kWaveIdBase);
    button.ChangeImg(LoadSprite("ItemIcon", isClaimed ? "LevelBoxNode_On" : "LevelBoxNode_Off"));
    button.Host().Require("Tick")->SetActive(isClaimed);
    button.SetRedPointActive(LevelHub::Ins().CanGetEndlessReward(row->ID));
  }
}

void EndlessPopView::RefrashCtrlBtn() {
  BoxLeft->Host().SetActive(winCtrl->CurrWavePage() > 0);
  BoxRight->Host().SetActive(winCtrl->CurrWavePage() < HighestPage());
  // The left arrow stands for the earlier pages; the right one for the page shown and those after it, from
  // the last box of the page before.
  BoxLeft->SetRedPointActive(IsAnyWaiting(1, BoxAt(1) - 1));
  BoxRight->SetRedPointActive(IsAnyWaiting(std::max(BoxAt(1) - 1, 1), HighestBox()));
}

void EndlessPopView::OnClickNode(int place) {
  if (!LevelHub::Ins().CanGetEndlessReward(BoxAt(place))) return SetRewardItemShow(place);
  LevelHub::Ins().GetEndlessReward(BoxAt(place), {this, &EndlessPopView::RefrashNodeBox});
}

void EndlessPopView::SetRewardItemShow(int place) {
  CloseNodeInfo();
  const auto* box = FindRow(AllTabs().TbLevelEndlessbox, BoxAt(place));
  if (!box) return;
  ShowRewardPreview(*this, nodesDic[place - 1]->Host().Require("RewardItem"), box->BoxReward, "RewardBG");
  Require("NullClick")->SetActive(true);
}

void EndlessPopView::CloseNodeInfo() {
  for (const auto& button : nodesDic) button->Host().Require("RewardItem")->SetActive(false);
  Require("NullClick")->SetActive(false);
}

}  // namespace tarnwick
