#pragma once

#include "data/hub_presenter.h"

namespace tarnwick {

// Shows and plays what the hubs ask for, with the game's real windows, videos and music.
class WindowPresenter : public HubPresenter {
 public:
  void ShowBoxGacha(const ItemCounts& items, RewardHelp help) override;
  void ShowGetReward(const ItemCounts& items, RewardHelp help) override;
  void ShowBoxAnim(const ItemCounts& items, ShopType boxType, RewardHelp help) override;
  bool IsBoxAnimShown() const override;
  void ShowItemSources(int itemID, bool isCarFragment) override;
  void ShowRewardAd(engine::Callback<void(bool)> onFinished) override;
  bool TendSaveNotice(SaveNotice notice, const std::string& detail) override;
  void HideSaveNotice(SaveNotice notice) override;
  void PlayBgm(int soundID) override;
  void StopBgm() override;

 private:
  bool IsSaveNoticeUp() const;

  std::string _saveNotice;  // the text of the notice that is up
  bool _isSaveNoticeUp = false;
};

}  // namespace tarnwick
