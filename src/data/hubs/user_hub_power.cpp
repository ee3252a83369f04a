/*
 * Refills power tick by tick and works out when it will be full. PowerTime holds the moment of the
 * next tick; RecoverPower credits the ticks that are due, and adding or spending calls it first so
 * that those are counted before the number changes. Changes end in StorePower, which renews the
 * saved full time and announces them. At start, power is worked back from that time.
 */
#include "data/hubs/user_hub.h"
#include "data/saturate.h"
#include "framework/log.h"
#include "framework/messages/task_event_define.h"
#include "framework/messages/user_event_define.h"
#include "shell/global_config.h"

namespace tarnwick {
namespace {

// The length of one tick of power, in the clock's own ticks.
int64_t Period() { return std::max(1, GlobalConfig::PowerRecoverTime()) * TimeSpan::kTicksPerSecond; }

TimeSpan Periods(int count) { return TimeSpan::FromSeconds(TimeSpan(Period()).TotalSeconds() * count); }

constexpr int64_t DivideRoundingUp(int64_t value, int64_t divisor) { return (value + divisor - 1) / divisor; }

}  // namespace

bool UserHub::IsFillPower() { return MissingPower() == 0; }

int UserHub::MissingPower() { return std::max(0, SaturatingSub(GlobalConfig::PowerMaxNum(), GetPowerNum())); }

void UserHub::SetPowerNum(int num) {
  if (num < 0) return Log::Warning("体力不能为负数，请检查！");
  if (num != GetPowerNum()) ChangePower(num);
}

void UserHub::AddPowerNum(int num) {
  RecoverPower();
  StorePower(SaturatingAdd(GetPowerNum(), num));
}

void UserHub::SubPowerNum(int num) {
  RecoverPower();
  ReportOverdraft(ItemID::Power, num);
  ChangePower(SaturatingSub(GetPowerNum(), num));
  TaskEventDefine::CompleteTask::SendEventMessage(TaskEventType::ConsumedPower, num);
}

// Time spent at full power does not count towards the first tick.
void UserHub::ChangePower(int num) {
  if (IsFillPower()) PowerTime = DateTime::MinValue();
  StorePower(num);
}

void UserHub::StorePower(int num) {
  // Stored first, because the full time is worked out from the new number.
  UserData().SetPowerNum(num);
  StartRecoverPower();
  UserEventDefine::CurrencyChanged::SendEventMessage();
}

void UserHub::RecoverPower() {
  if (IsFillPower()) return;
  const DateTime now = DateTime::Now();
  if (PowerTime > now) return;
  const int64_t overdue = (now - PowerTime).Ticks();
  const int perTick = std::max(1, GlobalConfig::PowerRecoverNum());
  // With a period of 600 s, a tick 1300 s overdue gives 1 + 2 = 3 ticks and puts the next one 500
  // s ahead. The second bound stops the count once the maximum is reached.
  const int64_t ticks = std::min(1 + overdue / Period(), DivideRoundingUp(MissingPower(), perTick));
  // Set before storing, since StorePower works out the full time from it.
  PowerTime = now + TimeSpan(Period() - overdue % Period());
  StorePower(Saturate(GetPowerNum() + ticks * perTick));
}

void UserHub::StartRecoverPower() {
  CalRecoverPowerNum();
  const DateTime now = DateTime::Now();
  if (now > PowerTime) PowerTime = now + Periods(1);
}

void UserHub::CalRecoverPowerNum() {
  const DateTime now = DateTime::Now();
  const int missing = MissingPower();
  UserData().SetPowerRecoverTime(PowerTime > now ? PowerTime + Periods(missing - 1) : now + Periods(missing));
}

// Only the time at which power will be full is saved; the power gained meanwhile follows from it.
void UserHub::RestorePowerAtStart() {
  const DateTime now = DateTime::Now();
  const DateTime fullTime = UserData().PowerRecoverTime();
  const int maximum = GlobalConfig::PowerMaxNum();
  // Power above the maximum is kept, not cut down to it.
  if (now >= fullTime) return SetPowerNum(std::max(maximum, GetPowerNum()));

  Log::Info("体力将于{0}回满！", fullTime.ToString("HH:mm:ss"));
  // Rounded up, because a period that is still running has not paid out: 1500 s left at 600 s each
  // means 3 missing.
  const int power = Saturate(maximum - DivideRoundingUp((fullTime - now).Ticks(), Period()));
  // The clock was set back, which must not cost the player anything.
  if (power < GetPowerNum()) return StartRecoverPower();
  SetPowerNum(power);
  PowerTime = now + TimeSpan((UserData().PowerRecoverTime() - now).Ticks() % Period());
}

}  // namespace tarnwick
