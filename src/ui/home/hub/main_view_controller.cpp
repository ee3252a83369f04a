/*
 * Keeps the home frame in step with the player's data. Enabling it binds the red points,
 * subscribes to the currency, level, task and jump events, and starts the power countdown. Locks
 * come from the function table: each row's unlock rule is compared with the player's current
 * chapter, and the result is put on the matching button. Jumps press the same buttons a player
 * would, so they pass through the listeners that MainView has bound. Requests that arrive as
 * events are first checked for being unlocked.
 */
#include "config/setting_tables.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/user_hub.h"
#include "data/red_points/red_point_hub.h"
#include "data/red_points/red_point_util.h"
#include "engine/ui/image.h"
#include "framework/frame_helper.h"
#include "framework/messages/level_event_define.h"
#include "framework/messages/red_point_event_define.h"
#include "framework/messages/task_event_define.h"
#include "framework/messages/user_event_define.h"
#include "shell/global_config.h"
#include "shell/table_manager.h"
#include "shell/time_manager.h"
#include "ui/framework/popups/tip_view.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/qb_text.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/countdown_text.h"
#include "ui/home/events/endless_pop_view.h"
#include "ui/home/hub/main_view.h"
#include "ui/home/tasks/main_task_view.h"

namespace tarnwick {
namespace {

constexpr int kUnlockTip = 2078;
constexpr int kOpenFromTheStart = 1;

// Binding and unbinding both walk this table, so a badge added here is handled in both. The paths
// are relative to the home view and must match its objects.
constexpr std::pair<RedPointID, const char*> kRedPoints[] = {
    {RedPointID::MainEquip, "SafeArea/DownInfo/Menu/Equip/RedPoint"},
    {RedPointID::MainGarage, "SafeArea/DownInfo/Menu/Garage/RedPoint"},
    {RedPointID::MainLevel, "SafeArea/DownInfo/Menu/Level/RedPoint"},
    {RedPointID::MainShop, "SafeArea/DownInfo/Menu/Shop/RedPoint"},
    {RedPointID::MainActivity, "SafeArea/DownInfo/Menu/Activity/RedPoint"},
    {RedPointID::LoginView, "SafeArea/UpInfo/Level/LoginBtn/RedPoint"},
    {RedPointID::TaskView, "SafeArea/UpInfo/Level/TaskBtn/RedPoint"},
    {RedPointID::PrizeWheelView, "SafeArea/UpInfo/Level/PrizeWheelBtn/RedPoint"}};

// A locked tab is covered by a button that says when it opens.
void LockTab(Handle<QbButton> tab, int funcID, bool islock) {
  tab->SetLock(islock);
  // Only the icon and the label turn grey, so that the bar stays one piece.
  for (const char* part : {"bg", "MaskBtn/Lock"}) tab->Host().Require<Image>(part)->material = {};
  const auto mask = tab->Host().Require<QbButton>("MaskBtn");
  mask->Host().SetActive(islock);
  // Locks are refreshed again after a chapter is passed, so the old listener is replaced;
  // otherwise taps would pile up one tip per refresh.
  mask->ClearAddListener({tab, [funcID] {
                            const auto* row = FindRow(AllTabs().TbFunction, funcID);
                            // The row is looked up at the time of the tap. A missing row or a rule
                            // without a chapter shows no tip instead of reading past the end of
                            // the list.
                            if (row && row->Unlock.size() > 1)
                              TipView::Show(kUnlockTip, ToString(row->Unlock[1]));
                          }});
}

// The rule and its chapter are read in turn, so a function open from the start needs no chapter; a rule
// that lacks what is read keeps the function shut, which the log reports.
bool IsOpen(const cfg::function::Function& row) {
  const auto& unlock = row.Unlock;
  if (!unlock.empty() && unlock[0] == kOpenFromTheStart) return true;
  if (unlock.size() < 2) {
    Log::Error("function {0} has no chapter to open after", row.ID);
    return false;
  }
  // The named chapter must be behind the player, not just reached. With a rule of {2, 3}, a
  // current level of 3 keeps the function shut and 4 opens it.
  return unlock[1] < LevelHub::Ins().GetCurrLevel();
}

}  // namespace

REGISTER_WINDOW(MainViewController);

void MainViewController::OnEnable(const WindowArgs&) {
  for (const auto& [id, path] : kRedPoints) RedPointHub::Ins().BindRedPoint(id, View()->Require(path));
  m_EventGroup.Listen<UserEventDefine::CurrencyChanged>(this, &MainViewController::OnCurrencyChanged);
  m_EventGroup.Listen<LevelEventDefine::PassLevel>(this, &MainViewController::RefreshBtnShow);
  using Self = MainViewController;
  m_EventGroup.Listen<UserEventDefine::SkipView>(this, &Self::OnBuyFirstExchange<UserEventDefine::SkipView>);
  m_EventGroup.Listen<RedPointEventDefine::RefreshTaskRedPoint>(
      this, &Self::OnBuyFirstExchange<RedPointEventDefine::RefreshTaskRedPoint>);
  m_EventGroup.Listen<TaskEventDefine::OnTaskChanged>(this, &Self::RefreshTaskShake);
  // The shake and the countdown are drawn once right away, as the events and the frame update only
  // bring later changes.
  RefreshTaskShake();
  RefreshPowerTime();
  FrameHelper::Ins().AddUpdate(FrameUpdateType::UPDATE, {this, &MainViewController::RefreshPowerTime});
}

void MainViewController::OnDisable() {
  // Goes through the same pairs of id and object as OnEnable, so that no badge stays bound to a
  // view that is no longer enabled.
  for (const auto& [id, path] : kRedPoints) RedPointHub::Ins().UnBindRedPoint(id, View()->Require(path));
  FrameHelper::Ins().RemoveUpdate(FrameUpdateType::UPDATE, {this, &MainViewController::RefreshPowerTime});
}

void MainViewController::RefreshBtnShow() {
  for (const auto& row : AllTabs().TbFunction.DataList) SetLock(row.ID, !IsOpen(row));
  // Runs after the table, so the levels tab stays open whatever its row says. The jumps to tasks,
  // the main task and the prize wheel all go through that tab.
  View()->levelBtn->SetLock(false);
}

void MainViewController::SetLock(int funcID, bool islock) {
  const MainView& view = *View();
  // The table may hold functions that have no lock on this screen; they fall through to the
  // default and change nothing.
  switch (FuncType{funcID}) {
    case FuncType::Equip: return LockTab(view.equipBtn, funcID, islock);
    case FuncType::Shop: return LockTab(view.shopBtn, funcID, islock);
    case FuncType::Garage: return LockTab(view.garageBtn, funcID, islock);
    case FuncType::Activity: return LockTab(view.activityBtn, funcID, islock);
    // The login button has no mask over it, so it takes the plain lock without the tip that
    // LockTab adds.
    case FuncType::Login: return view.LoginBtn->SetLock(islock);
    default: return;
  }
}

// Does not ask whether the function is unlocked; that is left to the event handler and to the lock
// on the button itself.
void MainViewController::SkipView(FuncType funcType) {
  const MainView& view = *View();
  switch (funcType) {
    case FuncType::Equip: return view.equipBtn->Invoke();
    case FuncType::Shop: return view.shopBtn->Invoke();
    case FuncType::Garage: return view.garageBtn->Invoke();
    case FuncType::Activity: return view.activityBtn->Invoke();
    case FuncType::Level:
    case FuncType::FirstGift: return view.levelBtn->Invoke();
    case FuncType::TaskDay:
    case FuncType::TaskWeek:
    case FuncType::TaskOnline:
      // The level tab goes first, because selecting it brings back the row of top buttons that
      // holds the task button, and selects the tab the tasks belong to.
      view.levelBtn->Invoke();
      view.TaskBtn->Invoke();
      return;
    case FuncType::Endless:
      // The endless window has no button in this frame, so the activity tab is pressed and the
      // window is then opened through the UIManager.
      view.activityBtn->Invoke();
      UIManager::Ins().SkipWindow<EndlessPopController>();
      return;
    case FuncType::MainTask:
      view.levelBtn->Invoke();
      UIManager::Ins().SkipWindow<MainTaskController>();
      return;
    case FuncType::PrizeWheel:
      view.levelBtn->Invoke();
      view.PrizeWheelBtn->Invoke();
      return;
    default: return;
  }
}

template <class Message>
void MainViewController::OnBuyFirstExchange([[maybe_unused]] const Message& message) {
  // Has to be decided at compile time: the task message goes only to the shake, and the branch
  // that reads FuncType is dropped for it, so that message needs no such member.
  if constexpr (std::is_same_v<Message, RedPointEventDefine::RefreshTaskRedPoint>) {
    RefreshTaskShake();
  } else if (RedPointUtil::IsUnlockFunc(message.FuncType)) {
    SkipView(message.FuncType);
  }
}

void MainViewController::OnCurrencyChanged() {
  View()->RefreshCurrencyText();
  // A change of currency also rechecks the task button, in addition to the task events.
  RefreshTaskShake();
}

void MainViewController::RefreshTaskShake() {
  View()->TaskBtn->SetRedPointAnim(RedPointUtil::IsHasTaskView());
}

void MainViewController::RefreshPowerTime() {
  UserHub& user = UserHub::Ins();
  const auto countdown = View()->PowerObj->Require<QbText>("Time");
  // The clock runs only below the maximum. If that were 30, a player with 29 would see it, and one
  // with 30 or more would not.
  const bool isCounting = user.GetPowerNum() < GlobalConfig::PowerMaxNum();
  countdown->Host().SetActive(isCounting);
  // At full power the method stops before it reads PowerTime, so the hidden text is left as it
  // was.
  if (!isCounting) return;
  // The time left is worked out from the server's clock on every update rather than counted down,
  // so skipped frames add no drift.
  const TimeSpan left = user.PowerTime - TimeManager::Ins().GetServerDateTime(true);
  countdown->SetText(CountdownText(left));
}

}  // namespace tarnwick
