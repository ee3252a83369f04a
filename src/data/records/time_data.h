/*
 * Keeps a timestamp that is set through Store and listed, with its key, in Fields.
 */
#pragma once

#include <string_view>

#include "data/db/base_db.h"
#include "engine/core/date_time.h"

namespace tarnwick {

// When the daily reset last ran.
class TimeData : public BaseDB {
 public:
  engine::DateTime LastLoginTime() const { return _lastLoginTime; }
  void SetLastLoginTime(engine::DateTime value) { Store(_lastLoginTime, value); }

  static constexpr std::string_view kClassName = "TimeData";
  static void Fields(auto field) {
    field("_lastLoginTime", &TimeData::_lastLoginTime);
    field("_loginDay", &TimeData::_loginDay);
  }

 private:
  // Holds the default DateTime until a reset is recorded or a visitor fills it in.
  engine::DateTime _lastLoginTime;
  int _loginDay = 0;
};

}  // namespace tarnwick
