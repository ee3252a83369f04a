/*
 * Fills one row of the "where to find it" popup and leads the player on from it. Init keeps the
 * method it is given and sets up icon, text and button from it. A press runs Go, which announces
 * the destination, opens the window that SkipToWindowOf picks and then hides the popup.
 */
#include "ui/home/sources/skip_cell.h"

#include "data/red_points/red_point_util.h"
#include "engine/ui/image.h"
#include "framework/messages/user_event_define.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/rich_text.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/events/activity_view.h"
#include "ui/home/events/endless_pop_view.h"
#include "ui/home/garage/garage_view.h"
#include "ui/home/levels/level_view.h"
#include "ui/home/login/login_view.h"
#include "ui/home/shop/shop_view.h"
#include "ui/home/sources/skip_view.h"
#include "ui/home/tasks/main_task_view.h"
#include "ui/home/tasks/task_view.h"
#include "ui/home/wheel/prize_wheel_view.h"

namespace tarnwick {

REGISTER_COMPONENT(SkipCell);

namespace {

void SkipToWindowOf(FuncType function) {
  UIManager& ui = UIManager::Ins();
  // Several functions can share a window: Equip leads to the shop, and the three task functions
  // lead to the task window, whose OnEnable shows the daily tab. A function without a case opens
  // nothing, but Go still sends its message and hides the popup.
  switch (function) {
    case FuncType::Equip:
    case FuncType::Shop: return ui.SkipWindow<ShopViewController>();
    case FuncType::Garage: return ui.SkipWindow<GarageViewController>();
    case FuncType::Login: return ui.SkipWindow<LoginViewController>();
    case FuncType::Level: return ui.SkipWindow<LevelViewController>();
    case FuncType::MainTask: return ui.SkipWindow<MainTaskController>();
    case FuncType::Activity: return ui.SkipWindow<ActivityViewController>();
    case FuncType::TaskDay:
    case FuncType::TaskWeek:
    case FuncType::TaskOnline: return ui.SkipWindow<TaskViewController>();
    case FuncType::Endless: return ui.SkipWindow<EndlessPopController>();
    case FuncType::PrizeWheel: return ui.SkipWindow<PrizeWheelController>();
    default: return;
  }
}

}  // namespace

void SkipCell::Init(const WindowArgs& args) {
  const auto* given = args.Find<cfg::item::method>(0);
  if (!given) return;
  // Kept as a copy because Go reads it on a later click, when the arguments may be gone.
  method = *given;

  const auto icon = Require<Image>("Icon");
  icon->SetSprite(LoadSprite("MainViewAtlas", method.MethodIcon));
  icon->SetNativeSize();
  SetLanguage(Require<RichText>("Text"), method.MethodWord);
  const auto goBtn = Require<QbButton>("GoBtn");
  // The row is shown even while its destination is locked; just the button is barred.
  goBtn->SetLock(!RedPointUtil::IsUnlockFunc(FuncType{method.MethodFunction}));
  goBtn->ClearAddListener({this, &SkipCell::Go});
}

void SkipCell::Go() {
  const FuncType function{method.MethodFunction};
  UserEventDefine::SkipView::SendEventMessage(function, {});
  SkipToWindowOf(function);
  UIManager::Ins().HideWindow<SkipViewController>();
}

}  // namespace tarnwick
