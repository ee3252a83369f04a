#pragma once

#include "framework/event_manager.h"
#include "ui/framework/qb_button.h"

namespace tarnwick {

class BaseView;
class PieceDealer;
class RichText;
class TemporaryStorage;

// The preparation screen's buttons, and what the three that change the offers cost. The first coin refresh of
// a run is free; the uses of the two video buttons come back at every node.
class PreparationButtons : public Object {
 public:
  static constexpr int kRefreshPrice = 15;
  static constexpr int kVideoCoins = 30;
  static constexpr int kAdGridsPerNode = 2;
  static constexpr int kAdRefreshesPerNode = 1;

  PreparationButtons(BaseView& view, PieceDealer& dealer, TemporaryStorage& storage);

  // Shows all five, or only those that this run has a use for, and with them the storage.
  void ShowAll();
  void ShowUsable();
  void LockAllBtn();
  // Unlocks them, and gives the coin refresh back its own work.
  void RefreshBtn();
  // Gives the two video buttons back theirs.
  void BindVideoButtons();

  void ResetNodeCounters();
  void RestoreCounters();
  void RecordLevelProgress() const;
  void UpdateAdBtnState();
  void ShowPrice();
  void RefreshAdIcon(const IEventMessage* = nullptr);

  // The steps of the buttons' work that the guides share.
  void CountCoinRefresh();
  void DealSeniorOffers();
  void SubAdRefreshGrid();
  // A listener that asks for a video, and gives the reward if that is watched to its end.
  static Action ForVideo(const Action& reward);

  const Handle<QbButton> btnAdRefresh;
  const Handle<QbButton> btnCoinRefresh;
  const Handle<QbButton> btnAdGrid;
  const Handle<QbButton> btnStart;
  const Handle<QbButton> btnTeXing;
  const ObjectHandle m_BtnTemporaryStorage;

 private:
  std::array<Handle<QbButton>, 5> All() const {
    return {btnTeXing, btnAdGrid, btnAdRefresh, btnCoinRefresh, btnStart};
  }
  void CoinRefresh();
  void BtnAdRefresh();
  void BtnAdGrid();
  void DealExtraCells();
  void SetTemporaryStorageShow();
  void SetBtnCoinRefreshState(int coin);
  void SetCoinVideoOffered(bool offered);
  void OfferCoinVideo();
  void OnCoinVideo(bool watched);

  Handle<PieceDealer> _dealer;
  Handle<TemporaryStorage> m_TemporaryStorage;
  Handle<RichText> btnCoinRefreshCountTxt;
  Handle<RichText> btnAdGridCountTxt;

  bool isFirstCoinRefresh = true;
  int coinCount = 0;  // coin refreshes in this run
  bool isAdGetCoin = true;
  int adRefreshGridCount = kAdGridsPerNode;
  int adRefresh2LevelCount = kAdRefreshesPerNode;
};

}  // namespace tarnwick
