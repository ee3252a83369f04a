/*
 * Fills in the amount, wires both buttons and sets the video button's icon at each showing, while
 * the controller passes the opener's callback on to the ad.
 */
#include "ui/battle/prepare/get_coin_view.h"

#include "data/hubs/user_hub.h"
#include "engine/ui/image.h"
#include "shell/video/advertisement.h"
#include "ui/battle/prepare/preparation_buttons.h"
#include "ui/framework/qb_text.h"

namespace tarnwick {

REGISTER_WINDOW(GetCoinViewController);

// The amount on offer is the one that the preparation screen pays for the video, written once.
void GetCoinView::OnInit() {
  Require<QbText>("SafeArea/BG/Prize/Amount")->SetText(Format("+{0}", PreparationButtons::kVideoCoins));
  const auto controller = Ctrl<GetCoinViewController>();
  BindButton("SafeArea/BG/TwoBottom/LeftBtn", {controller, &GetCoinViewController::CloseBtn});
  BindButton("SafeArea/BG/TwoBottom/RightBtn", {controller, &GetCoinViewController::AdGetCoinBtn});
}

void GetCoinView::OnEnable(const WindowArgs&) {
  Require<Image>("SafeArea/BG/TwoBottom/RightBtn/Icon")->SetSprite(UserHub::Ins().GetCouponSpite(true));
}

void GetCoinViewController::AdGetCoinBtn() {
  // An empty callback starts no ad. Otherwise the ad takes it as its own result callback, so the
  // opener hears the outcome from the ad and not from this window.
  if (const Answer answer = Conclude()) Advertisement::Instance().ShowRewardAd(answer);
}

}  // namespace tarnwick
