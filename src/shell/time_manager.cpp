/*
 * Counts two timers down by the frame time and, as they run out, rereads the device's clock and
 * sends the second and minute events. The minute is looked at only in a frame in which a second
 * has ticked.
 */
#include "shell/time_manager.h"

#include "data/hubs/online_hub.h"
#include "data/hubs/time_hub.h"
#include "framework/messages/user_event_define.h"

namespace tarnwick {

void TimeManager::RefreshDailyState() {
  m_CurrTime = DateTime::Now();
  if (TimeHub::Exists()) TimeHub::Ins().RefreshLoginTime(m_CurrTime);
}

void TimeManager::OnUpdate() {
  m_SecondTime -= Time::Delta();
  m_MinuteTime -= Time::Delta();
  if (m_SecondTime > 0) return;
  TickSecond();
  if (m_MinuteTime <= 0) TickMinute();
}

void TimeManager::TickSecond() {
  // Starts again from a full second: a frame of 2.5 gives one tick.
  m_SecondTime = Second;
  m_CurrTime = DateTime::Now();
  UserEventDefine::SecondEvent::SendEventMessage();
}

void TimeManager::TickMinute() {
  m_MinuteTime = Minute;
  // Comes before the event, so that its listeners meet the new day's state.
  RefreshDailyState();
  if (OnlineHub::Exists()) OnlineHub::Ins().RecordOnlineMinutesTime();
  UserEventDefine::MinutesEvent::SendEventMessage();
}

}  // namespace tarnwick
