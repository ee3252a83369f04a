#include "shell/window_presenter.h"

#include "framework/language.h"
#include "shell/audio_manager.h"
#include "shell/video/advertisement.h"
#include "ui/battle/guide/game_guide_hub.h"
#include "ui/battle/guide/game_guide_view.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/hub/main_view.h"
#include "ui/home/hub/pop_view.h"
#include "ui/home/rewards/box_gacha_view.h"
#include "ui/home/rewards/get_reward_view.h"
#include "ui/home/shop/box_anim_view.h"
#include "ui/home/sources/skip_view.h"

namespace tarnwick {
namespace {

int TextOf(SaveNotice notice) {
  switch (notice) {
    case SaveNotice::DiskFull: return 59020;
    case SaveNotice::CannotWrite: return 59021;
    case SaveNotice::CannotSave: return 59022;
    case SaveNotice::EarlierSaveKept: return 59023;
  }
  return 59022;
}

}  // namespace

void WindowPresenter::ShowBoxGacha(const ItemCounts& items, RewardHelp help) {
  UIManager::Ins().Show<BoxGachaViewController>({items, help});
}

void WindowPresenter::ShowGetReward(const ItemCounts& items, RewardHelp help) {
  UIManager::Ins().Show<GetRewardViewController>({items, help});
}

void WindowPresenter::ShowBoxAnim(const ItemCounts& items, ShopType boxType, RewardHelp help) {
  UIManager::Ins().Show<BoxAnimViewController>({items, boxType, help});
}

bool WindowPresenter::IsBoxAnimShown() const {
  return static_cast<bool>(UIManager::Ins().GetWindow<BoxAnimViewController>());
}

void WindowPresenter::ShowItemSources(int itemID, bool isCarFragment) {
  UIManager::Ins().Show<SkipViewController>({itemID, isCarFragment});
}

void WindowPresenter::ShowRewardAd(Callback<void(bool)> onFinished) {
  Advertisement::Instance().ShowRewardAd(std::move(onFinished));
}

// At home, and out of the guides' way: a guide covers the notice, and would wait for a touch that the
// notice's mask takes. The battles hold guides of their own, and the first game is one from end to end.
bool WindowPresenter::TendSaveNotice(SaveNotice notice, const std::string& detail) {
  GameGuideHub& guides = GameGuideHub::Ins();
  UIManager& windows = UIManager::Ins();
  const bool isGuided = windows.GetOpening<GameGuideViewController>() || guides.IsShowGuide() ||
                        guides.IsFirstGameGuide(GameGuideType::FirstGame);
  if (_isSaveNoticeUp) {
    if (!IsSaveNoticeUp()) {
      _isSaveNoticeUp = false;
      return true;  // closed by the player
    }
    if (isGuided) HideSaveNotice(notice);
    return false;
  }
  if (isGuided || !windows.GetWindow<MainViewController>() || windows.GetOpening<PopViewController>())
    return false;
  _saveNotice = Int_Extension::ToLanguage(TextOf(notice), detail);
  PopViewController::StartView(_saveNotice);
  _isSaveNoticeUp = true;
  return false;
}

void WindowPresenter::HideSaveNotice(SaveNotice) {
  if (std::exchange(_isSaveNoticeUp, false) && IsSaveNoticeUp())
    UIManager::Ins().HideWindow<PopViewController>();
}

// Still loading, or showing that text and no question that came after it.
bool WindowPresenter::IsSaveNoticeUp() const {
  const UIManager& windows = UIManager::Ins();
  const auto shown = windows.GetWindow<PopViewController>();
  if (!shown) return static_cast<bool>(windows.GetOpening<PopViewController>());
  return shown->View() && shown->View()->Model().contentText == _saveNotice;
}

void WindowPresenter::PlayBgm(int soundID) { AudioManager::Ins().PlayBgm(soundID); }

void WindowPresenter::StopBgm() { AudioManager::Ins().StopBgm(); }

}  // namespace tarnwick
