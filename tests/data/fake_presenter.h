#pragma once

#include <optional>
#include <vector>

#include "data/hub_presenter.h"

namespace test {

// Stands in for the windows, videos and music that the hubs ask for, and lets a test play the player's part.
class FakePresenter : public tarnwick::HubPresenter {
 public:
  enum class PopupKind { BoxGacha, GetReward, BoxAnim };

  struct Popup {
    PopupKind kind;
    tarnwick::ItemCounts items;
    tarnwick::RewardHelp help;
  };

  // Does what the open popup's Get button does. Throws when none is open.
  void TakeReward();
  void FinishVideo(bool wasWatched) { std::exchange(video, {})(wasWatched); }

  void ShowBoxGacha(const tarnwick::ItemCounts& items, tarnwick::RewardHelp help) override {
    popup = {PopupKind::BoxGacha, items, help};
  }
  void ShowGetReward(const tarnwick::ItemCounts& items, tarnwick::RewardHelp help) override {
    popup = {PopupKind::GetReward, items, help};
  }
  void ShowBoxAnim(const tarnwick::ItemCounts& items, tarnwick::ShopType,
                   tarnwick::RewardHelp help) override {
    popup = {PopupKind::BoxAnim, items, help};
  }
  bool IsBoxAnimShown() const override { return popup && popup->kind == PopupKind::BoxAnim; }
  void ShowItemSources(int itemID, bool) override { itemSources.push_back(itemID); }
  void ShowRewardAd(engine::Callback<void(bool)> onFinished) override { video = onFinished; }
  // A test closes the notice by resetting saveNotice.
  bool TendSaveNotice(tarnwick::SaveNotice notice, const std::string& detail) override {
    if (_isNoticeUp) {
      _isNoticeUp = saveNotice.has_value();
      return !_isNoticeUp;
    }
    _isNoticeUp = true;
    saveNotice = notice;
    saveNoticeDetail = detail;
    ++saveNoticesShown;
    return false;
  }
  void HideSaveNotice(tarnwick::SaveNotice notice) override {
    if (saveNotice != notice) return;
    saveNotice.reset();
    _isNoticeUp = false;
  }
  void PlayBgm(int soundID) override { music = soundID; }
  void StopBgm() override { music = 0; }

  std::optional<Popup> popup;
  std::vector<int> itemSources;
  engine::Callback<void(bool)> video;
  int music = 0;
  // The one up, until the test or the save takes it down.
  std::optional<tarnwick::SaveNotice> saveNotice;
  std::string saveNoticeDetail;
  int saveNoticesShown = 0;

 private:
  bool _isNoticeUp = false;
};

}  // namespace test
