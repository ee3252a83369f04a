/*
 * Each button stores its answer and then closes the window, in that order, because the closing is
 * what lets NotificationsMgr::RequestPermissionRoutine go on and read the permission.
 */
#include "shell/notifications/permission_view.h"

#include "engine/platform/notification_center.h"
#include "ui/framework/qb_button.h"

namespace tarnwick {

REGISTER_WINDOW(PermissionViewController);

void PermissionView::OnInit() {
  const auto answer = [this](NotificationPermission permission) {
    return Action(this, [this, permission] {
      Notifications().SetPermission(permission);
      CloseSelf();
    });
  };
  BindButton("SafeArea/Panel/AllowBtn", answer(NotificationPermission::Allowed));
  BindButton("SafeArea/Panel/DenyBtn", answer(NotificationPermission::Denied));
}

}  // namespace tarnwick
