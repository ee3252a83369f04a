#pragma once

#include "ui/framework/base_controller.h"
#include "ui/home/rewards/reward_popup.h"

namespace tarnwick {

// The reward popup with a second button: after a video it hands twice the items, and the action, on to the
// BoxGachaView.
class GetRewardView : public RewardPopup {
  void OnInit() override;

  void AskForVideo();
  void Double(bool earned);
};

class GetRewardViewController : public WindowController<GetRewardView, WindowLayer::POP, CacheTime::ONCE> {};

}  // namespace tarnwick
