#pragma once

#include "ui/framework/base_controller.h"

namespace tarnwick {

// Asks whether the game may show notifications, and stores the answer. A desktop has no such question of its
// own.
class PermissionView : public PopupView {
 protected:
  void OnInit() override;
};

class PermissionViewController : public WindowController<PermissionView, WindowLayer::POP, CacheTime::ONCE> {
};

}  // namespace tarnwick
