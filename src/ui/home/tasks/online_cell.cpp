/*
 * Shows one online-time gift and offers its reward in a popup. Init binds the cell to a table row,
 * and RefreshState compares the minutes played with the row's time. GetReward books nothing
 * itself: it hands the popup an action that does.
 */
#include "ui/home/tasks/online_cell.h"

#include "config/gift_tables.h"
#include "data/hubs/online_hub.h"
#include "data/period_stamp.h"
#include "data/rewards.h"
#include "framework/math_util.h"
#include "ui/framework/rich_text.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/rewards/box_gacha_view.h"

namespace tarnwick {
namespace {

constexpr int kMinutesText = 40049;
constexpr float kRewardScale = 0.8f;

}  // namespace

REGISTER_COMPONENT(OnlineCell);

void OnlineCell::Init(const cfg::timegift::TimeGift* onlineGift) {
  // The row is pointed to, not copied, so it must outlive the cell's use of it. A null row hides
  // the cell and makes RefreshState and GetReward do nothing.
  OnlineGift = onlineGift;
  Host().SetActive(OnlineGift != nullptr);
  if (!OnlineGift) return;
  ShowReward(OnlineGift->Reward1.at(0), kRewardScale);
  SetLanguage(Require<RichText>("Info"), kMinutesText, MathUtil::ToMinutes(OnlineGift->Time));
  RefreshState();
}

void OnlineCell::RefreshState() {
  if (!OnlineGift) return;
  OnlineHub& hub = OnlineHub::Ins();
  ShowProgress(hub.GetOnlineMinuteTime(), MathUtil::ToMinutes(OnlineGift->Time),
               hub.IsGetReward(OnlineGift->ID));
}

// The hub's message about the claim has the whole list redrawn.
void OnlineCell::GetReward() {
  UIManager& ui = UIManager::Ins();
  if (ui.GetWindow<BoxGachaViewController>() || !OnlineGift || OnlineHub::Ins().IsGetReward(OnlineGift->ID))
    return;
  // The id is captured by value, so the claim does not depend on what the cell shows later. The
  // stamp dates the offer: one opened just before midnight and taken after it books nothing.
  const auto claim = [id = OnlineGift->ID, offered = PeriodStamp()] {
    if (offered.IsSameDay()) OnlineHub::Ins().SuccessGetReward(id);
  };
  ui.Show<BoxGachaViewController>({SumRewards(OnlineGift->Reward1), RewardHelp{{&OnlineHub::Ins(), claim}}});
}

}  // namespace tarnwick
