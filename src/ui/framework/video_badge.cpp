/*
 * Checks in each late update whether a coupon or the video pays, and touches the image and the
 * price text just when that changes.
 */
#include "ui/framework/video_badge.h"

#include "data/hubs/user_hub.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "ui/framework/qb_text.h"

namespace tarnwick {

REGISTER_COMPONENT(VideoBadge);

void VideoBadge::Describe(Fields& fields) {
  fields("price", _price);
  fields("videoText", _videoText);
}

void VideoBadge::OnLateUpdate() {
  if (!UserHub::Exists()) return;
  const bool hasCoupon = UserHub::Ins().GetAdCoupon() > 0;
  // _showsCoupon starts empty and so differs from both true and false, which makes the first check
  // draw in either case.
  if (std::exchange(_showsCoupon, hasCoupon) == hasCoupon) return;
  Host().Require<Image>(".")->SetSprite(UserHub::Ins().GetCouponSpite(true));
  ShowPrice(hasCoupon);
}

void VideoBadge::ShowPrice(bool couponPays) const {
  if (!_price) return;
  const auto text = _price->Require<QbText>(".");
  if (couponPays) {
    text->SetText("x1");
  } else {
    text->SetLanguage(_videoText);
  }
}

}  // namespace tarnwick
