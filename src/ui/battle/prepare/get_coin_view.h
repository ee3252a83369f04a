#pragma once

#include "ui/battle/prepare/video_offer_controller.h"
#include "ui/framework/base_view.h"

namespace tarnwick {

struct GetCoinViewParam {
  Callback<void(bool)> callback;  // whether the video was watched
};

// Offers battle coins for a video. It only asks: whoever opens it pays the coins.
class GetCoinView : public PopupView {
  void OnInit() override;
  void OnEnable(const WindowArgs&) override;
};

class GetCoinViewController : public VideoOfferController<GetCoinView, GetCoinViewParam> {
 public:
  void CloseBtn() { Conclude()(false); }
  void AdGetCoinBtn();
};

}  // namespace tarnwick
