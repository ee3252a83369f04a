#include "ui/framework/video_badge.h"

#include "data/hubs/user_hub.h"
#include "engine/ui/image.h"

namespace tarnwick {

REGISTER_COMPONENT(VideoBadge);

void VideoBadge::OnLateUpdate() {
  if (!UserHub::Exists()) return;
  const bool hasCoupon = UserHub::Ins().GetAdCoupon() > 0;
  if (std::exchange(_showsCoupon, hasCoupon) == hasCoupon) return;
  Host().Require<Image>(".")->SetSprite(UserHub::Ins().GetCouponSpite(true));
}

}  // namespace tarnwick
