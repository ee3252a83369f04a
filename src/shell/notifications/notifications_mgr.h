#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "framework/component_singleton.h"

namespace tarnwick {

// Reminds a player who has left the game in the background of full power, the day's sign-in and the prize
// wheel. The reminders are made on leaving and withdrawn on return.
class NotificationsMgr : public BaseComponentSingleton<NotificationsMgr> {
 public:
  static constexpr const char* ChannelId = "game_reminder";
  static constexpr const char* ChannelName = "Game Reminder";
  static constexpr const char* ChannelDescription = "Power, sign-in and prize wheel reminders";
  static constexpr int PowerFullNotificationId = 1001;
  static constexpr int DailySignNotificationId = 1002;
  static constexpr int PrizeWheelNotificationId = 1003;

  enum class ReminderType { PowerFull, DailySign, PrizeWheel };

  struct NotificationContent {
    const char* Title;
    const char* Text;
  };

  bool HasNotificationPermission() const;
  // Asks the player, unless that is allowed already, and tells the callback whether it now is. While one
  // request is open, another is answered at once.
  void RequestPermission(Callback<void(bool)> callback);

  void RescheduleAll();
  void ClearAll();
  static void CancelManagedNotifications();
  static void CancelNotification(int id);

  static void SchedulePowerFullNotification();
  static void ScheduleDailySignNotification();
  static void SchedulePrizeWheelNotification();
  // In the device's language.
  static NotificationContent GetContent(ReminderType kind);
  static void ScheduleNotification(int id, NotificationContent content, DateTime fireTime, std::string data);

 protected:
  void OnCreated() override;

 private:
  Routine RequestPermissionRoutine(Callback<void(bool)> callback);

  bool m_PermissionRequestStarted = false;
  bool m_NotificationCenterInitialized = false;
};

}  // namespace tarnwick
