/*
 * Offers power in return for a video, a limited number of times a day. Opening the window first
 * brings the daily data up to date, then draws the count and the button from the user hub. A
 * finished video lowers that count and shows the reward, and events keep the window current while
 * it is open.
 */
#include "ui/home/hub/get_power_view.h"

#include "data/hubs/time_hub.h"
#include "data/hubs/user_hub.h"
#include "framework/messages/user_event_define.h"
#include "shell/global_config.h"
#include "shell/time_manager.h"
#include "shell/video/advertisement.h"
#include "ui/framework/item_cell.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/rich_text.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/rewards/box_gacha_view.h"

namespace tarnwick {
namespace {

constexpr int kTimesLeftText = 2040;

}  // namespace

REGISTER_WINDOW(GetPowerViewController);

void GetPowerView::OnInit() {
  m_PowerText = Require<RichText>("SafeArea/BG/Prompt/PowerText");
  m_RightBtn = BindButton("SafeArea/BG/RightBtn", {this, &GetPowerView::AskForVideo});
  BindClose("SafeArea/BG/LeftBtn");
  BindClose("BG");
  // Shows the same configured amount that AskForVideo hands to the reward window.
  Require<ItemCell>("SafeArea/BG/ItemCell")->Init(ItemID::Power, GlobalConfig::PowerADNum(), true, 1);
}

void GetPowerView::OnEnable(const WindowArgs&) {
  // Must come first, because the two refreshes read the counter that a new day may change.
  EnsureDailyPowerData();
  RefreshPowerADTime();
  RefreshBtn();
}

void GetPowerView::EnsureDailyPowerData() {
  TimeHub::Ins().RefreshLoginTime(TimeManager::Ins().GetServerDateTime(true));
}

void GetPowerView::RefreshPowerADTime() {
  SetLanguage(m_PowerText, kTimesLeftText, UserHub::Ins().UserData().PowerADTimes());
}

void GetPowerView::RefreshBtn() {
  // Either reason is enough to lock the button: no videos left, or power that is already full.
  m_RightBtn->SetLock(UserHub::Ins().UserData().PowerADTimes() <= 0 || UserHub::Ins().IsFillPower());
}

// The answer belongs to the hub, since a long video may outlast this window.
void GetPowerView::AskForVideo() {
  const auto onFinished = [view = Handle<GetPowerView>(this)](bool earned) {
    if (!earned) return;
    UserData& user = UserHub::Ins().UserData();
    user.SetPowerADTimes(user.PowerADTimes() - 1);
    UIManager::Ins().Show<BoxGachaViewController>({ItemCounts{{ItemID::Power, GlobalConfig::PowerADNum()}}});
    // Only this redraw needs the window; the count and the reward go through without it. The
    // button's lock is left to the events that the controller listens to.
    if (view) view->RefreshPowerADTime();
  };
  Advertisement::Instance().ShowRewardAd({&UserHub::Ins(), onFinished});
}

void GetPowerViewController::OnEnable(const WindowArgs&) {
  m_EventGroup.Listen<UserEventDefine::RefrashAllDaily>(View().Get(), &GetPowerView::RefreshPowerADTime);
  m_EventGroup.Listen<UserEventDefine::CurrencyChanged, UserEventDefine::RefrashAllDaily>(
      View().Get(), &GetPowerView::RefreshBtn);
}

}  // namespace tarnwick
