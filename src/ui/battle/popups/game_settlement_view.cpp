/*
 * Settles a run whose outcome GameWorldManager holds: opening the window shows the banner, rolls
 * the rewards into itemDic and clears the saved progress. The plain button and a watched video
 * both go through Grant, which shows the payout and leads on to Exit. The shortcuts skip that
 * display and add the items straight to UserHub. Both ways out first queue, through LandOn, the
 * function that the home screen is to open.
 */
#include "ui/battle/popups/game_settlement_view.h"

#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "data/hub_presenter.h"
#include "data/hubs/level_progress_hub.h"
#include "data/hubs/user_hub.h"
#include "data/red_points/red_point_util.h"
#include "data/rewards.h"
#include "engine/animation/ui_skeleton.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "framework/extensions/scene_object_extension.h"
#include "framework/messages/scene_event_define.h"
#include "framework/messages/task_event_define.h"
#include "framework/messages/user_event_define.h"
#include "shell/video/advertisement.h"
#include "ui/battle/popups/run_rewards.h"
#include "ui/framework/item_cell.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/rich_text.h"
#include "ui/home/hub/event_hub.h"

namespace tarnwick {

REGISTER_WINDOW(GameSettlementViewController);

namespace {

constexpr int kUpgradePiecesText = 40072;
constexpr int kTuneCarText = 40074;

// Has the home screen open this function when the player next arrives there.
void LandOn(FuncType target) {
  // The target is captured by value, because the event outlives this call.
  const auto jump = [target] {
    UserEventDefine::SkipView::SendEventMessage(target, {});
    return false;
  };
  EventHub::Instance().AddEvent(EventPriority::Normal, EventHub::Event::Unowned(jump), true);
}

}  // namespace

void GameSettlementViewController::ConfigSelf() {
  WindowController::ConfigSelf();
  _config.AtlasName = "GameSettlementViewAtlas";
}

void GameSettlementView::OnInit() {
  const bool isVictory = GameWorldManager::Ins().GetVectory();
  skipRoot = Require("SafeArea/List/Skip");
  skipRoot->SetActive(!isVictory);
  if (!isVictory) InitSkip();
  InitBanner(isVictory);
  InitAward();
  BindButton("SafeArea/List/Btn/BtnGet", {this, &GameSettlementView::OnGet});
  BindButton("SafeArea/List/Btn/BtnGetDouble", {this, &GameSettlementView::OnGetDouble});
  Require<Image>("SafeArea/List/Btn/BtnGetDouble/Image")->SetSprite(UserHub::Ins().GetCouponSpite(true));
  // Cleared on opening and not on leaving, so that quitting the game at this window leaves no
  // record from which the run could be resumed.
  LevelProgressHub::Ins().ClearData();
  GameWorldManager::Ins().ReportKills();
}

void GameSettlementView::OnEnable(const WindowArgs&) { PauseBattle(); }

void GameSettlementView::OnDisable() { Time::SetScale(1); }

void GameSettlementView::InitBanner(bool isVictory) {
  const std::string result = isVictory ? "win" : "lose";
  const auto banner = Require<UiSkeleton>(isVictory ? "SafeArea/Win" : "SafeArea/Lose");
  banner->Host().SetActive(true);
  banner->SetSkin(result + "_zhongwen");
  // A victory plays "win" once on track 0 and then loops "win_stand"; a defeat does the same with
  // "lose" and "lose_stand".
  banner->State().Set(0, result, false);
  banner->State().Queue(0, result + "_stand", true);
}

void GameSettlementView::InitAward() {
  // Rolled once and kept, so that the cells shown here, the plain payout and the doubled one all
  // rest on the same roll.
  itemDic = RollRunRewards();
  const ObjectHandle awardRoot = Require("SafeArea/List/Awards");
  awardRoot->SetActive(!itemDic.empty());
  const TemplatePtr itemCell = LoadAsset<Template>(ItemCell::kTemplate);
  // Scales an item cell from its own width to that of the grid: a grid cell half as wide as
  // CurrencyWidth gives 0.5.
  const float ratio = awardRoot->Require<GridLayout>(".")->cell.x / ItemCell::CurrencyWidth;
  for (const auto& [id, count] : itemDic)
    SceneObject_Extension::Instantiate(itemCell, awardRoot)
        ->Require<ItemCell>(".")
        ->Init(id, count, true, ratio);
}

void GameSettlementView::InitSkip() {
  // The index is the shortcut's place among the children of "Skip", so the order in the prefab
  // matters.
  SetSkip(0, FuncType::Equip, kUpgradePiecesText, "1EquipWinIcon");
  SetSkip(1, FuncType::Garage, kTuneCarText, "3GarageIcon");
}

void GameSettlementView::SetSkip(int index, FuncType target, int language, const std::string& spriteName) {
  const ObjectHandle shortcut = skipRoot->Child(index);
  SetLanguage(shortcut->Require<RichText>("Text"), language);
  const auto icon = shortcut->Require<Image>("Icon");
  icon->SetSprite(LoadSprite("MainViewAtlas", spriteName));
  icon->SetNativeSize();
  const auto goBtn = shortcut->Require<QbButton>("GoBtn");
  // A shortcut to a function that the player has not unlocked yet is shown locked.
  goBtn->SetLock(!RedPointUtil::IsUnlockFunc(target));
  goBtn->ClearAddListener({this, [this, target] { OnSkip(target); }});
}

void GameSettlementView::OnGetDouble() {
  Advertisement::Instance().ShowRewardAd({this, &GameSettlementView::OnDoubleVideo});
}

void GameSettlementView::OnDoubleVideo(bool success) {
  // A video that fails pays nothing and leaves the window as it was, so the plain rewards can
  // still be taken.
  if (success) Grant(Doubled(itemDic));
}

// The window stays in view while the rewards fly, but must not pay a second time.
void GameSettlementView::Grant(const ItemCounts& items) {
  Window()->interactable = false;
  // With nothing to show, the window leaves directly; otherwise Exit is handed to the reward
  // display as its callback.
  if (items.empty()) return Exit();
  HubPresenter::Ins().ShowBoxGacha(items, RewardHelp{{this, &GameSettlementView::Exit}});
}

void GameSettlementView::OnSkip(FuncType target) {
  // Queued before the change of scene is requested, so that the event is already waiting when the
  // home screen arrives.
  LandOn(target);
  SceneEventDefine::ChangeToHomeScene::SendEventMessage();
  for (const auto& [id, count] : itemDic) UserHub::Ins().AddItemNum(id, count);
}

// Has three outcomes: a defeat goes home; a victory without clearance closes the window and lets
// the battle's OnEnd carry on; a victory with clearance goes home and reports the level to the
// main task.
void GameSettlementView::Exit() {
  const GameWorldManager& run = GameWorldManager::Ins();
  LandOn(run.IsEndlessMode() ? FuncType::Endless : FuncType::Level);
  if (!run.GetVectory()) return SceneEventDefine::ChangeToHomeScene::SendEventMessage();
  if (!CurrentBattle().IsClearance()) {
    CloseSelf();
    return CurrentBattle().OnEnd();
  }
  SceneEventDefine::ChangeToHomeScene::SendEventMessage();
  TaskEventDefine::CompleteMainTask::SendEventMessage(TaskEventType::PassAssignLevel, run.GetLevel(), 0);
}

}  // namespace tarnwick
