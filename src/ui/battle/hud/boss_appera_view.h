#pragma once

#include "ui/framework/base_controller.h"

namespace tarnwick {

// Warns of a boss, and closes itself when its animation has played through.
class BossApperaView : public BaseView {
 private:
  void OnInit() override;
  void OnAnimationEnd() { CloseSelf(); }
};

class BossApperaViewController : public WindowController<BossApperaView, WindowLayer::POP, CacheTime::ONCE> {
};

}  // namespace tarnwick
