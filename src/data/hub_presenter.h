#pragma once

#include "data/item_data.h"
#include "data/reward_help.h"
#include "framework/enums.h"

namespace tarnwick {

// What the save tells the player in the game's notice window.
enum class SaveNotice { DiskFull, CannotWrite, CannotSave, EarlierSaveKept };

// Everything that the hubs show or play. The rules know no window, video or sound but through this, so they
// run without a display. The shell hands its presenter to CreateHubs.
class HubPresenter {
 public:
  static HubPresenter& Ins();
  static void Install(std::unique_ptr<HubPresenter> presenter);
  static bool IsInstalled();

  virtual ~HubPresenter() = default;

  // The three reward popups. Each grants the items when the player takes them, and then runs the action.
  virtual void ShowBoxGacha(const ItemCounts& items, RewardHelp help) = 0;
  virtual void ShowGetReward(const ItemCounts& items, RewardHelp help) = 0;
  virtual void ShowBoxAnim(const ItemCounts& items, ShopType boxType, RewardHelp help) = 0;
  virtual bool IsBoxAnimShown() const = 0;

  // The window that says where an item comes from.
  virtual void ShowItemSources(int itemID, bool isCarFragment) = 0;

  // The answer may come at once, later or never.
  virtual void ShowRewardAd(engine::Callback<void(bool)> onFinished) = 0;

  // Shows the notice in the notice window once that is free, takes it down while a guide needs the screen and
  // puts it back after. The detail is a file that the text names. Called every frame until it answers true:
  // the player has closed the notice.
  virtual bool TendSaveNotice(SaveNotice notice, const std::string& detail) = 0;
  // Takes that notice down, if it is up.
  virtual void HideSaveNotice(SaveNotice notice) = 0;

  virtual void PlayBgm(int soundID) = 0;
  virtual void StopBgm() = 0;
};

}  // namespace tarnwick
