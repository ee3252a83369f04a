#include "shell/window_presenter.h"

#include "shell/audio_manager.h"
#include "shell/video/advertisement.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/rewards/box_gacha_view.h"
#include "ui/home/rewards/get_reward_view.h"
#include "ui/home/shop/box_anim_view.h"
#include "ui/home/sources/skip_view.h"

namespace tarnwick {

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

void WindowPresenter::PlayBgm(int soundID) { AudioManager::Ins().PlayBgm(soundID); }

void WindowPresenter::StopBgm() { AudioManager::Ins().StopBgm(); }

}  // namespace tarnwick
