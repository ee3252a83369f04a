/*
 * Adds a button to the reward popup that trades a watched video for twice the items. The doubled
 * items and the pending action move to a BoxGachaView, which takes over from this popup.
 */
#include "ui/home/rewards/get_reward_view.h"

#include "data/rewards.h"
#include "framework/log.h"
#include "shell/video/advertisement.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/rewards/box_gacha_view.h"

namespace tarnwick {
namespace {

constexpr int kDoubleText = 2043;

}  // namespace

REGISTER_WINDOW(GetRewardViewController);

void GetRewardView::OnInit() {
  // The base popup is set up first, then the extra button is added.
  RewardPopup::OnInit();
  BindButton("DoubleGetBtn", {this, &GetRewardView::AskForVideo})->SetBtnLanguage(kDoubleText);
}

void GetRewardView::AskForVideo() { Advertisement::Instance().ShowRewardAd({this, &GetRewardView::Double}); }

void GetRewardView::Double(bool earned) {
  if (!earned) return Log::Warning("观看广告失败");
  if (!UIManager::Ins().GetWindow<GetRewardViewController>()) return;  // taken while the video ran
  // The items are taken out before closing, so this popup no longer holds them when it closes.
  const ItemCounts doubled = Doubled(std::exchange(m_ItemDic, {}));
  CloseSelf();
  UIManager::Ins().ShowWindowAsync<BoxGachaViewController>(false, {doubled, std::exchange(rewardHelp, {})});
}

}  // namespace tarnwick
