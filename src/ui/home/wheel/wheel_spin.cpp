/*
 * Draws a slot from the hub, offers its prize in the reward popup, and books the spin only when
 * the prize is taken: then the payment is settled, the slot is recorded as won, and the caller's
 * action runs.
 */
#include "ui/home/wheel/wheel_spin.h"

#include "data/db/db_extension.h"
#include "data/hubs/prize_wheel_hub.h"
#include "data/hubs/user_hub.h"
#include "framework/messages/red_point_event_define.h"
#include "shell/global_config.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/rewards/box_gacha_view.h"

namespace tarnwick {

std::optional<WheelSpin> WheelSpin::Draw(Payment payment) {
  const auto slot = PrizeWheelHub::Ins().GetRewardIndex();
  return slot ? std::optional(WheelSpin(*slot, payment)) : std::nullopt;
}

void WheelSpin::Offer(const ItemCounts& prize, Action onTaken) const {
  // The popup outlives this call, so the action carries its own copy of the spin.
  const auto take = [spin = *this, onTaken = std::move(onTaken)] {
    spin.Book();
    onTaken();
    RedPointEventDefine::RefreshLevelView::SendEventMessage();
  };
  UIManager::Ins().Show<BoxGachaViewController>({prize, RewardHelp{{&PrizeWheelHub::Ins(), take}}});
}

// Yesterday's spin uses up nothing of today's wheel.
void WheelSpin::Book() const {
  // Diamonds are owed even if the day has changed since the draw.
  if (_payment == Payment::Diamonds) UserHub::Ins().SubDiamondNum(GlobalConfig::PrizeWheelCost());
  if (!_drawn.IsSameDay()) return;
  PrizeWheelHub& hub = PrizeWheelHub::Ins();
  PrizeWheelData& wheel = hub.PrizeWheelData();
  if (_payment == Payment::Video) wheel.SetIsAD(true);
  // A slot that is already won is not listed twice.
  if (!hub.IsGetReward(rewardIndex)) DB_Extension::AddChange(wheel.GetList(), rewardIndex, wheel);
}

}  // namespace tarnwick
