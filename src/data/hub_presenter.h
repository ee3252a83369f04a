#pragma once

#include "data/item_data.h"
#include "data/reward_help.h"
#include "framework/enums.h"

namespace tarnwick {

// Everything that the hubs show or play. The rules know no window, video or sound but through this, so they
// run without a display. The shell hands its presenter to CreateHubs.
class HubPresenter {
 public:
  static HubPresenter& Ins();
  static void Install(std::unique_ptr<HubPresenter> presenter);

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

  virtual void PlayBgm(int soundID) = 0;
  virtual void StopBgm() = 0;
};

}  // namespace tarnwick
