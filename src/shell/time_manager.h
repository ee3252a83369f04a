#pragma once

#include "engine/core/date_time.h"
#include "engine/core/module.h"
#include "framework/prelude.h"

namespace tarnwick {

// The game's clock, which is the device's. It ticks each second and each minute of scaled time, so a paused
// game neither gains online time nor notices a new day.
class TimeManager : public ModuleSingleton<TimeManager> {
 public:
  // The local time at this moment, or with `false` as it was at the last tick.
  DateTime GetServerDateTime(bool localTime) const { return localTime ? DateTime::Now() : m_CurrTime; }
  // Applies the daily and weekly resets if a new day has begun.
  void RefreshDailyState();

 private:
  static constexpr float Second = 1;
  static constexpr float Minute = 60;

  void OnCreate() override { RefreshDailyState(); }
  void OnUpdate() override;
  void TickSecond();
  void TickMinute();

  DateTime m_CurrTime;
  float m_SecondTime = Second;
  float m_MinuteTime = Minute;
};

}  // namespace tarnwick
