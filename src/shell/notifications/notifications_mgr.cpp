/*
 * Schedules up to three local reminders when the game is paused and withdraws them when it comes
 * back. OnCreated ties this to the application's pause and focus events; RescheduleAll cancels the
 * old reminders, then lets each kind decide from its hub whether it is due. Asking for permission
 * is a separate path, with a window and a routine that waits for it to close. Neither path does
 * its work until the notification center has been initialized.
 */
#include "shell/notifications/notifications_mgr.h"

#include "data/hubs/login_hub.h"
#include "data/hubs/prize_wheel_hub.h"
#include "data/hubs/user_hub.h"
#include "data/red_points/red_point_util.h"
#include "engine/core/application.h"
#include "engine/platform/notification_center.h"
#include "framework/language_utility.h"
#include "framework/log.h"
#include "shell/global_config.h"
#include "shell/notifications/permission_view.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {
namespace {

// By ReminderType, then by the device's LanguageType.
constexpr NotificationsMgr::NotificationContent kContents[3][4] = {
    {{"体力已回满", "回来继续闯关吧"},
     {"體力已回滿", "回來繼續闖關吧"},
     {"Energy is full", "Come back and keep battling."},
     {"The luc da hoi day", "Quay lai va tiep tuc vuot ai nao."}},
    {{"今日签到可领取", "别忘了上线领取签到奖励"},
     {"今日簽到可領取", "別忘了上線領取簽到獎勵"},
     {"Daily sign-in is ready", "Don't forget to claim today's sign-in reward."},
     {"Diem danh hom nay da san sang", "Dung quen vao game nhan thuong diem danh."}},
    {{"幸运转盘已刷新", "回来试试今天的手气"},
     {"幸運轉盤已刷新", "回來試試今天的手氣"},
     {"Lucky wheel refreshed", "Come back and test your luck today."},
     {"Vong quay may man da lam moi", "Quay lai thu van may hom nay nao."}}};

// At 23:50 this gives 00:05, a quarter of an hour later; at 00:01 it gives 00:05 of the next day,
// not the one four minutes away.
DateTime EarlyTomorrow() {
  constexpr int kMinutesAfterMidnight = 5;
  return DateTime::Now().Date().AddDays(1).AddMinutes(kMinutesAfterMidnight);
}

}  // namespace

void NotificationsMgr::OnCreated() {
  BaseComponentSingleton::OnCreated();
  // Lets the handlers below be added once only; a second set would schedule and clear twice.
  if (std::exchange(m_NotificationCenterInitialized, true)) return;
  Notifications().Initialize({ChannelId, ChannelName, ChannelDescription});
  Log::Info("[Notifications] Android local notification center initialized.");
  App().pauseChanged.Add({this, [this](bool paused) { paused ? RescheduleAll() : ClearAll(); }});
  // Losing focus schedules nothing by itself; that is left to the pause.
  App().focusChanged.Add({this, [this](bool focused) {
                            if (focused) ClearAll();
                          }});
}

bool NotificationsMgr::HasNotificationPermission() const {
  return Notifications().Permission() == NotificationPermission::Allowed;
}

void NotificationsMgr::RequestPermission(Callback<void(bool)> callback) {
  if (!m_NotificationCenterInitialized) return callback(false);
  // The flag is set while a request is open. A second caller then hears the permission as it
  // stands, and no second window is shown.
  if (std::exchange(m_PermissionRequestStarted, true)) return callback(HasNotificationPermission());
  StartRoutine(this, RequestPermissionRoutine(std::move(callback)));
}

Routine NotificationsMgr::RequestPermissionRoutine(Callback<void(bool)> callback) {
  // With permission already given, no window opens and the wait ends at once. Otherwise GetWindow
  // has to find the window as soon as Show returns, or the loop would end before the player
  // answers.
  if (!HasNotificationPermission()) UIManager::Ins().Show<PermissionViewController>();
  while (UIManager::Ins().GetWindow<PermissionViewController>()) co_await NextFrame();
  Log::Info("[Notifications] Notification permission result: {0}", EnumName(Notifications().Permission()));
  // Cleared before the callback, so that the callback may itself make a new request.
  m_PermissionRequestStarted = false;
  callback(HasNotificationPermission());
}

void NotificationsMgr::RescheduleAll() {
  if (!m_NotificationCenterInitialized) return;
  // A reminder below may decide to schedule nothing, and without this its earlier one would still
  // fire.
  CancelManagedNotifications();
  SchedulePowerFullNotification();
  ScheduleDailySignNotification();
  SchedulePrizeWheelNotification();
  Log::Info("[Notifications] Rescheduled local reminders.");
}

void NotificationsMgr::ClearAll() {
  if (!m_NotificationCenterInitialized) return;
  CancelManagedNotifications();
  Log::Info("[Notifications] Cleared local reminders.");
}

void NotificationsMgr::CancelManagedNotifications() {
  for (const int id : {PowerFullNotificationId, DailySignNotificationId, PrizeWheelNotificationId}) {
    CancelNotification(id);
  }
}

void NotificationsMgr::CancelNotification(int id) {
  // The first call stops a reminder that is still to come, the second removes one already shown.
  Notifications().CancelScheduled(id);
  Notifications().CancelDelivered(id);
}

void NotificationsMgr::SchedulePowerFullNotification() {
  if (!UserHub::Exists() || UserHub::Ins().GetPowerNum() >= GlobalConfig::PowerMaxNum()) return;
  const DateTime full = UserHub::Ins().UserData().PowerRecoverTime();
  if (full <= DateTime::Now()) return;
  ScheduleNotification(PowerFullNotificationId, GetContent(ReminderType::PowerFull), full, "power_full");
}

void NotificationsMgr::ScheduleDailySignNotification() {
  // While today's reward is still waiting there is no reminder; once it is taken, the next is
  // announced for tomorrow.
  if (!LoginHub::Exists() || RedPointUtil::IsHasLoginReward()) return;
  ScheduleNotification(DailySignNotificationId, GetContent(ReminderType::DailySign), EarlyTomorrow(),
                       "daily_sign");
}

void NotificationsMgr::SchedulePrizeWheelNotification() {
  if (!PrizeWheelHub::Exists()) return;
  ScheduleNotification(PrizeWheelNotificationId, GetContent(ReminderType::PrizeWheel), EarlyTomorrow(),
                       "prize_wheel");
}

NotificationsMgr::NotificationContent NotificationsMgr::GetContent(ReminderType kind) {
  // Both enums serve as plain indices, so their order must match the rows and columns of
  // kContents: DailySign is 1 and takes the second row.
  return kContents[static_cast<int>(kind)][static_cast<int>(LanguageUtility::GetLanguageIncudeCN())];
}

void NotificationsMgr::ScheduleNotification(int id, NotificationContent content, DateTime fireTime,
                                            std::string data) {
  Notifications().Schedule({.id = id,
                            .title = content.Title,
                            .text = content.Text,
                            .data = std::move(data),
                            .badge = 1,
                            .fireTime = fireTime});
  Log::Info("[Notifications] Scheduled notification {0} at {1}.", id,
            fireTime.ToString("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace tarnwick
