#include "shell/window_presenter.h"

#include "framework/language.h"
#include "shell/audio_manager.h"
#include "shell/video/advertisement.h"
#include "ui/framework/ui_manager.h"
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

bool WindowPresenter::ShowSaveNotice(SaveNotice notice, const std::string& detail) {
  if (UIManager::Ins().GetOpening<PopViewController>()) return false;
  _saveNotice = Int_Extension::ToLanguage(TextOf(notice), detail);
  PopViewController::StartView(_saveNotice);
  return true;
}

// Only while the window still shows that notice, and no question that came after it.
void WindowPresenter::HideSaveNotice(SaveNotice) {
  const auto window = UIManager::Ins().GetWindow<PopViewController>();
  if (window && window->View() && window->View()->Model().contentText == _saveNotice)
    UIManager::Ins().HideWindow<PopViewController>();
}

void WindowPresenter::PlayBgm(int soundID) { AudioManager::Ins().PlayBgm(soundID); }

void WindowPresenter::StopBgm() { AudioManager::Ins().StopBgm(); }

}  // namespace tarnwick
