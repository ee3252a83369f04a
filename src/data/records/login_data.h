/*
 * Holds the place in the sign-in cycle, the days begun, the last login and whether today's reward
 * was taken. The values do not follow from one another, so whoever grants a reward or begins a day
 * must set each one that changes.
 */
#pragma once

#include <algorithm>
#include <string_view>

#include "data/db/base_db.h"
#include "engine/core/date_time.h"

namespace tarnwick {

// Where the player is in the seven-day sign-in.
class LoginData : public BaseDB {
 public:
  // The next reward, 1 to 7; 8 once all were taken.
  int CurrRewardIndex() const { return _currLoginIndex; }
  // Bounded only from below, so the 8 that marks a finished cycle can be stored.
  void SetCurrRewardIndex(int value) { Store(_currLoginIndex, std::max(value, 0)); }

  // Days begun in this cycle.
  int LoginDay() const { return _loginDay; }
  void SetLoginDay(int value) { Store(_loginDay, value); }
  engine::DateTime LastLoginTime() const { return _lastLoginTime; }
  void SetLastLoginTime(engine::DateTime value) { Store(_lastLoginTime, value); }
  bool IsGetRewardToday() const { return _isGetRewardToday; }
  // Does not move the reward index.
  void SetIsGetRewardToday(bool value) { Store(_isGetRewardToday, value); }

  static constexpr std::string_view kClassName = "LoginData";
  static void Fields(auto field) {
    field("_currLoginIndex", &LoginData::_currLoginIndex);
    field("_loginDay", &LoginData::_loginDay);
    field("_lastLoginTime", &LoginData::_lastLoginTime);
    field("_isGetRewardToday", &LoginData::_isGetRewardToday);
  }

 private:
  // Starts at 0, which is before the first reward, until it is set.
  int _currLoginIndex = 0;
  int _loginDay = 0;
  engine::DateTime _lastLoginTime;
  bool _isGetRewardToday = false;
};

}  // namespace tarnwick
