/*
 * Evaluates the badge conditions and hands the results to the badge hub. Each refresh function
 * ties one or more badges to a condition and to the function that must be unlocked, and the
 * constructor connects them to messages. A full pass runs at construction and again when a
 * currency changes or everything is requested. No result is kept here, so a pass asks all its
 * conditions anew.
 */
#include "data/red_points/red_point_event_handler.h"

#include "data/hubs/task_hub.h"
#include "data/red_points/red_point_hub.h"
#include "data/red_points/red_point_util.h"
#include "framework/log.h"
#include "framework/messages/red_point_event_define.h"
#include "framework/messages/task_event_define.h"
#include "framework/messages/user_event_define.h"

namespace tarnwick {
namespace {

using namespace RedPointUtil;

// None skips the lock check, for badges without a function behind them. The condition arrives as
// an argument, so it has been evaluated even when the lock then discards it.
void SetRedPointActive(FuncType funcType, RedPointID id, bool active) {
  if (funcType == FuncType::None || IsUnlockFunc(funcType)) RedPointHub::Ins().SetRedPointActive(id, active);
}

void RefreshEquip() { SetRedPointActive(FuncType::Equip, RedPointID::MainEquip, IsHasEquipUpgrade()); }
void RefreshActivity() {
  SetRedPointActive(FuncType::Activity, RedPointID::MainActivity, IsActivityRedPoint());
}
void RefreshLogin() { SetRedPointActive(FuncType::Login, RedPointID::LoginView, IsHasLoginReward()); }
void RefreshTasks() { SetRedPointActive(FuncType::None, RedPointID::TaskView, IsHasTaskView()); }
void RefreshShop() { SetRedPointActive(FuncType::Shop, RedPointID::MainShop, IsHasShopAD()); }
void RefreshCarAdvance() {
  SetRedPointActive(FuncType::Garage, RedPointID::CarAdvanceView, IsHasCarAdvanceAd());
}
void RefreshGarage() { SetRedPointActive(FuncType::Garage, RedPointID::CarAttrAd, IsHasGarageAd()); }

void RefreshMainTask() {
  SetRedPointActive(FuncType::MainTask, RedPointID::MainTaskView, TaskHub::Ins().IsCompleteMainTask());
}

// The three badges are gated separately: the box reward has no lock, while the wheel and the main
// task wait for their own functions.
void RefreshLevelTab() {
  SetRedPointActive(FuncType::None, RedPointID::LevelNode, IsHasLevelBoxReward());
  SetRedPointActive(FuncType::PrizeWheel, RedPointID::PrizeWheelView, IsHasPrizeWheel());
  RefreshMainTask();
}

}  // namespace

RedPointEventHandler::RedPointEventHandler() {
  using Requests = RedPointEventDefine;
  m_EventGroup.Listen<Requests::RefreshEquipRedPoint>(this, RefreshEquip);
  m_EventGroup.Listen<Requests::ActivityRedPoint>(this, RefreshActivity);
  m_EventGroup.Listen<Requests::RefreshLoginRedPoint>(this, RefreshLogin);
  m_EventGroup.Listen<Requests::RefreshTaskRedPoint, TaskEventDefine::OnTaskChanged>(this, RefreshTasks);
  // OnTaskChanged is listened to here as well as above, because one task event can affect both the
  // task badge and the main task badge.
  m_EventGroup.Listen<TaskEventDefine::OnTaskChanged, TaskEventDefine::OnGetTaskReward>(this,
                                                                                        RefreshMainTask);
  m_EventGroup.Listen<Requests::RefreshLevelView>(this, RefreshLevelTab);
  m_EventGroup.Listen<Requests::RefreshShopRedPoint>(this, RefreshShop);
  m_EventGroup.Listen<Requests::RefreshCarAdvanceRedPoint>(this, RefreshCarAdvance);
  m_EventGroup.Listen<Requests::RefreshGarageRedPoint>(this, RefreshGarage);
  m_EventGroup.Listen<UserEventDefine::CurrencyChanged, Requests::RefreshAllRedPoint>(
      this, &RedPointEventHandler::OnInit);
  // RedPointHub creates this handler inside its own OnInit, so this first pass reaches the hub
  // before its handler pointer is assigned. The refresh functions may use the hub's tree, but not
  // that pointer.
  OnInit();
}

void RedPointEventHandler::OnInit() {
  RefreshEquip();
  RefreshLogin();
  RefreshTasks();
  RefreshLevelTab();
  RefreshShop();
  RefreshCarAdvance();
  RefreshGarage();
  RefreshActivity();
  // Logged after each full pass, so also on currency changes and not just at start.
  Log::Info("初始化所有红点!");
}

}  // namespace tarnwick
