#pragma once

#include "ui/framework/base_controller.h"
#include "ui/home/rewards/reward_popup.h"

namespace tarnwick {

// The usual reward popup: one button takes everything.
class BoxGachaView : public RewardPopup {
  void OnItemsShown() override;
};

class BoxGachaViewController : public WindowController<BoxGachaView, WindowLayer::POP, CacheTime::ONCE> {};

}  // namespace tarnwick
