/*
 * Governs the refreshes and extra cells of the preparation screen and what they cost. A press is
 * paid for with coins, the run's free turn or a watched video; then PieceDealer deals and the
 * counters change. The counters live both here and in the saved run: presses write them through at
 * once, ResetNodeCounters changes just the members, and RecordLevelProgress copies them over.
 * RefreshBtn undoes LockAllBtn and binds the coin button.
 */
#include "ui/battle/prepare/preparation_buttons.h"

#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/level_progress_hub.h"
#include "data/hubs/user_hub.h"
#include "engine/ui/image.h"
#include "framework/messages/event_name_define.h"
#include "shell/global_config.h"
#include "shell/video/advertisement.h"
#include "ui/battle/prepare/get_coin_view.h"
#include "ui/battle/prepare/piece_dealer.h"
#include "ui/battle/prepare/temporary_storage.h"
#include "ui/framework/rich_text.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {
namespace {

constexpr int kStorageChapterRow = 122;
constexpr int kFreeText = 56504;

LevelProgressData& SavedRun() { return LevelProgressHub::Ins().LevelProgressData(); }
int Coins() { return GameWorldManager::Ins().GetCoin(); }
void ShowCount(Handle<RichText> label, int count) { label->SetText(Format("x{0}", count)); }

}  // namespace

PreparationButtons::PreparationButtons(BaseView& view, PieceDealer& dealer, TemporaryStorage& storage)
    : btnAdRefresh(view.Require<QbButton>("SafeArea/Bottom/BtnAdRefresh")),
      btnCoinRefresh(view.Require<QbButton>("SafeArea/Bottom/BtnCoinRefresh")),
      btnAdGrid(view.Require<QbButton>("SafeArea/Bottom/BtnAdGrid")),
      btnStart(view.Require<QbButton>("SafeArea/Bottom/BtnStart")),
      btnTeXing(view.Require<QbButton>("SafeArea/LeftCenter/BtnTeXing")),
      m_BtnTemporaryStorage(storage.GetTran()),
      _dealer(dealer),
      m_TemporaryStorage(storage),
      btnCoinRefreshCountTxt(btnCoinRefresh->Host().Require<RichText>("Count")),
      btnAdGridCountTxt(btnAdGrid->Host().Require<RichText>("Count")) {
  BindVideoButtons();
  // Has to come before ShowPrice and the count below, which display these values. A new run saves
  // its free refresh at once.
  if (LevelProgressHub::Ins().IsRecoveryGame) {
    RestoreCounters();
  } else {
    SavedRun().SetIsFirstCoinRefresh(isFirstCoinRefresh);
  }
  ShowPrice();
  ShowCount(btnAdGridCountTxt, adRefreshGridCount);
}

void PreparationButtons::ShowAll() {
  for (const auto button : All()) button->Host().SetActive(true);
}

void PreparationButtons::ShowUsable() {
  SetTemporaryStorageShow();
  // A resumed run may have used up its extra cells, so the button follows the saved count.
  if (LevelProgressHub::Ins().IsRecoveryGame)
    btnAdGrid->Host().SetActive(SavedRun().AdGridRefreshCount() > 0);
  btnTeXing->Host().SetActive(!CurrentBattle().GetSkills().empty());
}

void PreparationButtons::SetTemporaryStorageShow() {
  m_BtnTemporaryStorage->SetActive(LevelHub::Ins().GetCurrPassLevel() >=
                                   GlobalConfig::ValueOf(kStorageChapterRow));
}

void PreparationButtons::LockAllBtn() {
  for (const auto button : All()) button->SetLock(true);
  SceneObject_Extension::SetLock(m_BtnTemporaryStorage, true);
}

void PreparationButtons::RefreshBtn() {
  btnAdRefresh->Host().SetActive(true);
  // btnCoinRefresh is left out of this list because its lock depends on the coins in hand.
  for (const auto button : {btnStart, btnAdGrid, btnAdRefresh, btnTeXing}) button->SetLock(false);
  SceneObject_Extension::SetLock(m_BtnTemporaryStorage, false);
  SetBtnCoinRefreshState(Coins());
  btnCoinRefresh->ClearAddListener({this, &PreparationButtons::CoinRefresh});
}

// isFirstCoinRefresh and coinCount carry over, so a new node brings no second free refresh.
void PreparationButtons::ResetNodeCounters() {
  adRefreshGridCount = kAdGridsPerNode;
  adRefresh2LevelCount = kAdRefreshesPerNode;
  isAdGetCoin = true;
}

void PreparationButtons::RestoreCounters() {
  isFirstCoinRefresh = SavedRun().IsFirstCoinRefresh();
  adRefreshGridCount = SavedRun().AdGridRefreshCount();
  adRefresh2LevelCount = SavedRun().AdWeaponRefreshCount();
  isAdGetCoin = SavedRun().IsAdGetCoin();
  coinCount = SavedRun().CoinCount();
  m_TemporaryStorage->SetAdState(SavedRun().IsTemporaryStorageAd());
}

// isFirstCoinRefresh is absent here, since the constructor and CountCoinRefresh save it
// themselves.
void PreparationButtons::RecordLevelProgress() const {
  SavedRun().SetAdGridRefreshCount(adRefreshGridCount);
  SavedRun().SetAdWeaponRefreshCount(adRefresh2LevelCount);
  SavedRun().SetIsAdGetCoin(isAdGetCoin);
  SavedRun().SetCoinCount(coinCount);
}

// At 0 the button for cells disappears, while the one for refreshes is locked.
void PreparationButtons::UpdateAdBtnState() {
  btnAdGrid->Host().SetActive(adRefreshGridCount > 0);
  btnAdRefresh->SetLock(adRefresh2LevelCount <= 0);
  ShowCount(btnAdGridCountTxt, adRefreshGridCount);
  RefreshAdIcon();
}

// The run's first refresh takes no coins, so it says "Free" under a gift rather than a price of nothing.
void PreparationButtons::ShowPrice() {
  const auto icon = btnCoinRefresh->Host().Require<Image>("Image");
  icon->SetSprite(ResManager::Ins().LoadSprite("Atlas/CommonAtlas", isFirstCoinRefresh ? "gift" : "silver"));
  if (isFirstCoinRefresh) return SetLanguage(btnCoinRefreshCountTxt, kFreeText);
  ShowCount(btnCoinRefreshCountTxt, kRefreshPrice);
}

void PreparationButtons::RefreshAdIcon(const IEventMessage*) {
  btnAdRefresh->Host().Require<Image>("Image")->SetSprite(UserHub::Ins().GetCouponSpite(true));
  btnAdGrid->Host().Require<Image>("Image")->SetSprite(UserHub::Ins().GetCouponSpite(false));
  m_TemporaryStorage->RefreshAdIcon();
}

void PreparationButtons::SetBtnCoinRefreshState(int coin) {
  // Any of three things keeps the button open: the free refresh, a video on offer, or enough
  // coins. With isAdGetCoin set it opens even for an empty purse, so that a press can lead to the
  // video.
  btnCoinRefresh->SetLock(!isFirstCoinRefresh && !isAdGetCoin && coin < kRefreshPrice);
}

void PreparationButtons::CoinRefresh() {
  if (!isFirstCoinRefresh) {
    if (Coins() < kRefreshPrice) return OfferCoinVideo();
    GameWorldManager::Ins().AddCoin(-kRefreshPrice);
    // With a price of 10, say, paying from 15 leaves 5, so the offer is set to keep the button
    // usable for the next press.
    if (Coins() < kRefreshPrice) SetCoinVideoOffered(true);
  }
  CountCoinRefresh();
  EventManager::Ins().SendEvent(EventNameDefine::REFRESHTOPDATA, RefreshTopDataEventMessage());
  _dealer->RefreshSelectAreaEquipList(_dealer->DrawNormal());
}

void PreparationButtons::CountCoinRefresh() {
  isFirstCoinRefresh = false;
  // The increment comes first, so the saved run holds the new total, free refresh included.
  SavedRun().SetCoinCount(++coinCount);
  SavedRun().SetIsFirstCoinRefresh(isFirstCoinRefresh);
  ShowPrice();
}

void PreparationButtons::SetCoinVideoOffered(bool offered) {
  isAdGetCoin = offered;
  SavedRun().SetIsAdGetCoin(offered);
}

void PreparationButtons::OfferCoinVideo() {
  // Recorded before the window opens, so RestoreCounters finds the offer even if the video is
  // never watched.
  SetCoinVideoOffered(true);
  const GetCoinViewParam param{{this, &PreparationButtons::OnCoinVideo}};
  UIManager::Ins().ShowWindowAsync<GetCoinViewController>(false, {param});
}

void PreparationButtons::OnCoinVideo(bool watched) {
  // A video not watched leaves the offer standing, and the next press can show it again.
  if (!watched) return;
  SetCoinVideoOffered(false);
  GameWorldManager::Ins().AddCoin(kVideoCoins);
  // Judged last, with the offer withdrawn and the coins added: a total still below the price locks
  // the button.
  SetBtnCoinRefreshState(Coins());
}

Action PreparationButtons::ForVideo(const Action& reward) {
  // Captures by copy, because the reward passed in may be a temporary that is gone before the
  // video ends, as in BtnAdRefresh.
  const RewardCallback onEnd{reward.Owner(), [reward](bool watched) {
                               if (watched) reward();
                             }};
  return {reward.Owner(), [onEnd] { Advertisement::Instance().ShowRewardAd(onEnd); }};
}

void PreparationButtons::BindVideoButtons() {
  btnAdRefresh->ClearAddListener({this, &PreparationButtons::BtnAdRefresh});
  btnAdGrid->ClearAddListener({this, &PreparationButtons::BtnAdGrid});
}

// The last pair of parentheses runs the wrapped action now; DealSeniorOffers itself waits for the
// video.
void PreparationButtons::BtnAdRefresh() { ForVideo({this, &PreparationButtons::DealSeniorOffers})(); }

void PreparationButtons::DealSeniorOffers() {
  _dealer->RefreshSelectAreaEquipList(_dealer->DrawSenior());
  // From 1 this saves 0, and UpdateAdBtnState then locks the button.
  SavedRun().SetAdWeaponRefreshCount(--adRefresh2LevelCount);
  UpdateAdBtnState();
}

void PreparationButtons::BtnAdGrid() { ForVideo({this, &PreparationButtons::DealExtraCells})(); }

void PreparationButtons::DealExtraCells() {
  // Unlike a refresh, this leaves the offers already on display in place.
  _dealer->InitSelectAreaEquipList({BagPoolHub::Ins().RandomGrid()});
  SubAdRefreshGrid();
  UpdateAdBtnState();
}

void PreparationButtons::SubAdRefreshGrid() {
  SavedRun().SetAdGridRefreshCount(--adRefreshGridCount);
  ShowCount(btnAdGridCountTxt, adRefreshGridCount);
}

}  // namespace tarnwick
