/*
 * Builds the home screen's frame and switches between its tabs. OnInit finds the objects, binds
 * the buttons, queues the home popups and then presses the level tab, so the first window opens
 * the same way as on a tap. A tab press runs two listeners: one restyles the bar, the other hides
 * the tab windows and shows its own. The buttons outside the tab bar open their windows without
 * hiding the current tab. While enabled, the view also checks the settings badge on every frame
 * update.
 */
#include "ui/home/hub/main_view.h"

#include "data/hubs/user_hub.h"
#include "engine/ui/image.h"
#include "framework/frame_helper.h"
#include "framework/math_util.h"
#include "framework/messages/shop_event_define.h"
#include "shell/notifications/notifications_mgr.h"
#include "ui/battle/guide/game_guide_util.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/qb_text.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/equip/equip_view.h"
#include "ui/home/events/activity_view.h"
#include "ui/home/garage/garage_view.h"
#include "ui/home/hub/event_hub.h"
#include "ui/home/hub/get_power_view.h"
#include "ui/home/hub/home_popups.h"
#include "ui/home/levels/level_view.h"
#include "ui/home/login/login_view.h"
#include "ui/home/rewards/fly_manager.h"
#include "ui/home/settings/setting_view.h"
#include "ui/home/shop/shop_view.h"
#include "ui/home/tasks/task_view.h"
#include "ui/home/wheel/prize_wheel_view.h"

namespace tarnwick {
namespace {

constexpr float kSelectedTabHeight = 236;
constexpr float kTabHeight = 206;

}  // namespace

template <class T>
void MainView::BindTab(Handle<QbButton> tab) {
  // Added beside the listener that SetBtn has already put on the tab. Clearing the listeners here
  // would open the window but leave the bar's look unchanged.
  tab->AddListener({this, &MainView::OpenWindow<T>});
  // Every bound tab adds its own hide call, so OpenWindow can close whichever tab window is open
  // without knowing its type. A tab bound elsewhere would stay open behind the next one.
  m_HideTabWindows.Add({this, [] { UIManager::Ins().HideWindow<T>(); }});
}

template <class T>
void MainView::BindPopup(Handle<QbButton> button) {
  button->ClearAddListener({this, [] { UIManager::Ins().Show<T>(); }});
}

template <class T>
void MainView::OpenWindow() {
  // This hides T's window too if it is open, so the hiding must come before the Show.
  m_HideTabWindows();
  UIManager::Ins().Show<T>();
}

void MainView::BindWindows() {
  BindTab<EquipViewController>(equipBtn);

  BindTab<ShopViewController>(shopBtn);

  BindTab<LevelViewController>(levelBtn);

  BindTab<GarageViewController>(garageBtn);

  BindTab<ActivityViewController>(activityBtn);

  // This reads PowerObj, and the other bindings read the handles that SetBtn fills, so both must
  // be set before this method runs.
  BindPopup<GetPowerViewController>(PowerObj->Require<QbButton>("PowerAddBtn"));

  BindPopup<SettingViewController>(settingBtn);

  BindPopup<LoginViewController>(LoginBtn);

  BindPopup<TaskViewController>(TaskBtn);

  BindPopup<PrizeWheelController>(PrizeWheelBtn);
}

void MainView::OnInit() {
  const ObjectHandle currency = Require("SafeArea/UpInfo/Currency");
  m_DiamondText = currency->Require<QbText>("Diamond/Number");
  m_CoinText = currency->Require<QbText>("Coin/Number");
  m_PowerText = currency->Require<QbText>("Power/Number");
  PowerObj = currency->Require("Power");
  levelShowObj = Require("SafeArea/UpInfo/Level");
  SetBtn();
  BindWindows();
  RefreshCurrencyText();
  HomePopups::Instance().AddEvent();
  BindButton("SafeArea/UpInfo/Currency/Coin/AddBtn", {this, &MainView::CurrencyJump});
  FlyManager::Instance().SetTarget(currency->Require("Coin/Icon"), currency->Require("Diamond/Icon"),
                                   equipBtn->Host(), PowerObj->Require("Icon"), garageBtn->Host());
  // Comes last, because the press only works once SetBtn and BindWindows have attached the level
  // tab's listeners.
  Ctrl<MainViewController>()->SkipView(FuncType::Level);
}

void MainView::SetBtn() {
  settingBtn = levelShowObj->Require<QbButton>("SettingBtn");
  LoginBtn = levelShowObj->Require<QbButton>("LoginBtn");
  TaskBtn = levelShowObj->Require<QbButton>("TaskBtn");
  PrizeWheelBtn = levelShowObj->Require<QbButton>("PrizeWheelBtn");
  const ObjectHandle menu = Require("SafeArea/DownInfo/Menu");
  levelBtn = menu->Require<QbButton>("Level");
  shopBtn = menu->Require<QbButton>("Shop");
  equipBtn = menu->Require<QbButton>("Equip");
  garageBtn = menu->Require<QbButton>("Garage");
  activityBtn = menu->Require<QbButton>("Activity");
  GameGuideUtil::Get().MainEquipBtn = equipBtn->Host();
  m_BtnsList = {levelBtn, shopBtn, equipBtn, garageBtn, activityBtn};
  // The handle is captured by value, as the loop variable is gone by the time of a tap.
  for (const auto& tab : m_BtnsList) tab->AddListener({this, [this, tab] { ClickCatalogue(tab); }});
}

void MainView::OnEnable(const WindowArgs&) {
  Ctrl<MainViewController>()->RefreshBtnShow();
  // The queue runs before its result is stored. A queued callback that asks IsShowLoginEvent
  // during this run therefore still sees the value from before it.
  EventHub::Instance().SetIsShowLoginEvent(EventHub::Instance().ExecuteEvent());
  Update();
  FrameHelper::Ins().AddUpdate(FrameUpdateType::UPDATE, {this, &MainView::Update});
}

void MainView::OnDisable() {
  FlyManager::Instance().ClearTarget();
  // Names the same object and method as the registration in OnEnable; the two must be changed
  // together.
  FrameHelper::Ins().RemoveUpdate(FrameUpdateType::UPDATE, {this, &MainView::Update});
}

// The settings offer their reward for reminders only while reminders are not allowed yet.
void MainView::Update() {
  settingBtn->SetRedPointActive(!UserHub::Ins().UserData().IsNotificationRewardClaimed() &&
                                !NotificationsMgr::Ins().HasNotificationPermission());
}

void MainView::CurrencyJump() {
  // Does both halves of a tab press by hand, then sends the message, so that the shop has been
  // asked to show before it is told to move to the coins.
  OpenWindow<ShopViewController>();
  ClickCatalogue(shopBtn);
  ShopEventDefine::MoveCoinPos::SendEventMessage();
}

void MainView::ClickCatalogue(Handle<QbButton> btn) {
  ChangeBtnView(btn->Host().name);
  // The power bar and the top buttons belong to the levels tab, so choosing another tab hides
  // both.
  PowerObj->SetActive(btn == levelBtn);
  levelShowObj->SetActive(btn == levelBtn);
}

// Tabs are matched by object name, so the names under the menu must differ. With "Shop" chosen,
// that tab becomes 236 high with the On sprite, and the other four go to 206 with the Off sprite.
void MainView::ChangeBtnView(std::string_view catalogue) {
  for (const auto& button : m_BtnsList) {
    SceneObject& tab = button->Host();
    const bool isSelected = tab.name == catalogue;
    tab.SetSize({tab.Size().x, isSelected ? kSelectedTabHeight : kTabHeight});
    tab.Require<Image>("bg")->SetSprite(LoadSprite("MainViewAtlas", isSelected ? "WinBtn_On" : "WinBtn_Off"));
  }
}

void MainView::RefreshCurrencyText() {
  UserHub& user = UserHub::Ins();
  MathUtil::SetCurrencyText(*m_DiamondText, user.GetDiamondNum());
  MathUtil::SetCurrencyText(*m_CoinText, user.GetCoinNum());
  MathUtil::SetCurrencyText(*m_PowerText, user.GetPowerNum());
}

void MainView::SetPowerObj(bool isActive) {
  // Being static, it has to look up the open home window first, and without one it does nothing.
  if (const auto home = UIManager::Ins().GetWindow<MainViewController>())
    home->View()->PowerObj->SetActive(isActive);
}

}  // namespace tarnwick
