/*
 * Runs the preparation screen from its building to the handover to the battle. OnInit builds the
 * parts, then resumes a saved run or deals the first offers; DelayInit finishes the frame's work
 * and sends the car in. When the car has arrived, RefreshState starts a due guide or frees the
 * screen for play. The start button sends the car off, and HandOver passes the grid and the pieces
 * to the battle world. Later showings skip the building and go from OnEnable straight to new
 * offers and the drive-in.
 */
#include "ui/battle/prepare/game_main_view.h"

#include "battle/entity/skill_ids.h"
#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "config/skill_tables.h"
#include "data/hubs/level_progress_hub.h"
#include "framework/frame_helper.h"
#include "framework/log.h"
#include "framework/messages/event_name_define.h"
#include "framework/messages/game_guide_event_define.h"
#include "shell/audio_manager.h"
#include "shell/res_define.h"
#include "shell/table_manager.h"
#include "ui/battle/guide/game_guide_hub.h"
#include "ui/battle/guide/game_guide_view.h"
#include "ui/battle/prepare/backpack_grid.h"
#include "ui/battle/prepare/piece_dealer.h"
#include "ui/battle/prepare/preparation_buttons.h"
#include "ui/battle/prepare/preparation_car.h"
#include "ui/battle/prepare/preparation_guide.h"
#include "ui/battle/prepare/skill_panel.h"
#include "ui/battle/prepare/temporary_storage.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {
namespace {

GameWorldManager& Run() { return GameWorldManager::Ins(); }
// Not cached: it is asked when the view is built, when it is shown again and after each drive-in.
bool IsResuming() { return LevelProgressHub::Ins().IsRecoveryGame; }

// The list is a copy, because each skill that the world takes rewrites the saved one.
void RestoreSkills(std::vector<int> ids) {  // NOLINT(performance-unnecessary-value-param): see above
  for (const int id : ids) {
    if (const auto* skill = AllTabs().TbSkill.GetOrDefault(id)) CurrentBattle().AddSkill(*skill);
    // Counted once per entry, so an id that is saved twice adds two here.
    if (id == SkillId::kExtraOffer) ++CurrentBattle().InitEquipCount;
  }
  EventManager::Ins().SendEvent(EventNameDefine::REFRESHBATTLETEXING, RefreshBattleTeXingEventMessage());
}

}  // namespace

REGISTER_WINDOW(GameMainViewController);

GameMainView::GameMainView() = default;
GameMainView::~GameMainView() = default;

ObjectHandle GameMainView::GetBtnAdGrid() const { return _buttons->btnAdGrid->Host(); }
ObjectHandle GameMainView::GetBtnAdRefresh() const { return _buttons->btnAdRefresh->Host(); }

// The parts come first, since the listeners and both ways of filling the screen use them. The bag
// pool is reset before anything is drawn from it.
void GameMainView::OnInit() {
  CreateParts();
  InitBtnEvent();
  BagPoolHub::Ins().ResetData();
  IsResuming() ? ResumeRun() : InitEquipList();
  StartRoutine(this, DelayInit());
}

// The order is fixed: most parts are handed references to earlier ones, as the dealer is to the
// arrangement and the guide to the dealer and the buttons.
void GameMainView::CreateParts() {
  _grid = MakeOwned<BackpackGrid>(*this);
  m_TemporaryStorage = MakeOwned<TemporaryStorage>(Require("SafeArea/RightCenter/TemporaryStorage"));
  const PieceStage stage{*_grid, Require("SafeArea/Bott/SelectWeapon"), Require("SafeArea/SelectWeaponDrag"),
                         *m_TemporaryStorage};
  _arrangement = MakeOwned<PieceArrangement>(stage, Require("SafeArea/SelectWeaponArea"));
  _dealer = MakeOwned<PieceDealer>(*this, *_arrangement);
  _buttons = MakeOwned<PreparationButtons>(*this, *_dealer, *m_TemporaryStorage);
  _car = MakeOwned<PreparationCar>(*this, ResNameDefine::GetTank());
  _skillPanel = MakeOwned<SkillPanel>(*this, std::vector{_buttons->btnAdGrid, _buttons->btnAdRefresh,
                                                         _buttons->btnCoinRefresh, _buttons->btnStart});
  _guide = MakeOwned<PreparationGuide>(*_arrangement, *_dealer, *_buttons);
}

// The parts end with the view, so that no video or delay calls into a screen that is gone.
void GameMainView::OnDestroy() {
  // Released in the reverse of the building order, so no part outlives one that it refers to.
  _guide.reset();
  _skillPanel.reset();
  _car.reset();
  _buttons.reset();
  _dealer.reset();
  _arrangement.reset();
  m_TemporaryStorage.reset();
  _grid.reset();
}

void GameMainView::InitBtnEvent() {
  _buttons->btnStart->AddListener({this, &GameMainView::StartNode});
  _buttons->btnTeXing->AddListener({this, &GameMainView::ToggleSkillPanel});
}

void GameMainView::ResumeRun() {
  const LevelProgressData& saved = LevelProgressHub::Ins().LevelProgressData();
  RestoreSkills(saved.Skills());
  Run().SetRecoveryReduceHealthVal();
  Run().SetCoin(saved.Coin());
  CurrentBattle().SetExtLevel(saved.ExpLevel());
  CurrentBattle().SetExp(saved.ExpVal());

  // The cells return before the pieces that lie on them. Their outlines wait for DelayInit.
  _grid->RecoveryGrid(saved.GridBgArray());
  _dealer->RecoryUseEquipData(saved.GetUseEquipDatas());
  _dealer->RecoverySelectEquipData(saved.GetSelectEquipDatas());
  if (const auto& stored = saved.GetTemporaryStorageEquipDatas()) _dealer->RecoveryTemporaryStorage(*stored);
}

// A guide's offers take precedence. Otherwise a run at node 1 or below gets InitEquipCount
// starting weapons, and a later node a normal draw.
void GameMainView::InitEquipList() {
  if (const auto guided = PreparationGuide::FirstOffers()) return _dealer->InitSelectAreaEquipList(*guided);
  const bool isFirstNode = Run().GetLevelNode() <= 1;
  _dealer->InitSelectAreaEquipList(
      isFirstNode ? BagPoolHub::Ins().GetInitWeapon(CurrentBattle().InitEquipCount) : _dealer->DrawNormal());
}

void GameMainView::DealNextOffers() {
  // A return after a revival gets the senior draw, ahead of any offers from the guide.
  if (Run().GetIsReviveBackToPackage()) return _dealer->RefreshSelectAreaEquipList(_dealer->DrawSenior());
  _dealer->RefreshSelectAreaEquipList(PreparationGuide::NextOffers().value_or(_dealer->DrawNormal()));
}

// An OnEnable that comes before this has finished finds IsInitFinish false and leaves the drive-in
// to this routine, so the car is not started twice.
Routine GameMainView::DelayInit() {
  co_await EndOfFrame();
  EventManager::Ins().SendEvent(EventNameDefine::REFRESHGRID, BagRefreshGridEventMessage());
  _grid->UpdateUseBackpackageFrame();
  DriveIn();
  IsInitFinish = true;
}

void GameMainView::OnEnable(const WindowArgs&) {
  LockAllBtnOnEnable();
  _car->SetShown(true);
  _buttons->RefreshAdIcon();
  EventManager::Ins().AddEvent(EventNameDefine::CHANGEADIMG,
                               {_buttons.get(), &PreparationButtons::RefreshAdIcon});
  if (IsInitFinish) {
    // A resumed run keeps the offers that were restored from its save.
    if (!IsResuming()) DealNextOffers();
    DriveIn();
  }
  _arrangement->RefreshPlayerHealth();
  // OnDisable has to name the same object and method, or the guide would go on being updated while
  // the screen is hidden.
  FrameHelper::Ins().AddUpdate(FrameUpdateType::UPDATE,
                               {_guide.get(), &PreparationGuide::UpdateGameGuideGame});
}

void GameMainView::OnDisable() {
  _car->SetShown(false);
  // Asked first so that Ins() is not called for a helper that no longer exists.
  if (FrameHelper::Exists()) {
    FrameHelper::Ins().RemoveUpdate(FrameUpdateType::UPDATE,
                                    {_guide.get(), &PreparationGuide::UpdateGameGuideGame});
  }
  EventManager::Ins().RemoveEvent(EventNameDefine::CHANGEADIMG,
                                  {_buttons.get(), &PreparationButtons::RefreshAdIcon});
}

// Everything is shown again before anything is hidden, since the previous node may have left some
// buttons out. A due guide then decides what to hide; without one, only the usable buttons stay.
void GameMainView::LockAllBtnOnEnable() {
  _buttons->ShowAll();
  _buttons->LockAllBtn();
  if (const auto guide = PreparationGuide::Due()) return _guide->HideButtonsFor(*guide);
  _buttons->ShowUsable();
}

void GameMainView::DriveIn() { _car->CarStartAnimation({this, &GameMainView::RefreshState}); }

void GameMainView::RefreshState() {
  AudioManager::Ins().SetEffectAudioVolume(1);  // the end of a fight silences the effects
  _guide->AnnounceGrid();
  _buttons->ResetNodeCounters();
  // With a guide due, the rest is skipped, so no progress is recorded here.
  if (const auto guide = PreparationGuide::Due()) return _guide->Begin(*guide);
  _buttons->RefreshBtn();
  // Must follow ResetNodeCounters, which would wipe the restored counts, and precede the
  // recording, which is to save them.
  if (IsResuming()) _buttons->RestoreCounters();
  _buttons->RecordLevelProgress();
  _buttons->UpdateAdBtnState();
  Log::Info("{0}-{1}", Run().GetLevel(), Run().GetLevelNode());
}

void GameMainView::ToggleSkillPanel() {
  _skillPanel->SetOpen(!_skillPanel->IsOpen());
  _buttons->UpdateAdBtnState();
}

// The buttons are locked while the car drives off, so that a second press cannot start another
// departure. The battle itself begins in HandOver, the callback of that animation.
void GameMainView::StartNode() {
  _car->CarEndAnimation({this, &GameMainView::HandOver});
  _buttons->LockAllBtn();
  UIManager::Ins().HideWindow<GameGuideViewController>();
}

void GameMainView::HandOver() {
  Log::Info("pieces on the rack: {0}", static_cast<int>(_arrangement->Placed().size()));
  _arrangement->SaveTemporaryStorage();
  // The world receives the mask of unlocked cells and the placed pieces before it is entered.
  CurrentBattle().InitData(_grid->gridBgArray.Mask(), _arrangement->PlacedValues());
  CurrentBattle().OnEnter();
}

void GameMainViewController::OnEnable(const WindowArgs&) {
  m_EventGroup.Listen<GameGuideEventDefine::OnEndDragEquip>(this, &GameMainViewController::OnEndDragEquip);
}

// A finished drag can change what the guide should point at, so its position is refreshed, after
// the delay that DelaySend puts before the call.
void GameMainViewController::OnEndDragEquip() {
  const Action DelayRefrash{&View()->Guide(), &PreparationGuide::RefreshGameGuidePos};
  StartRoutine(this, GameGuideHub::DelaySend(DelayRefrash));
}

}  // namespace tarnwick
