#pragma once

#include "engine/core/date_time.h"

namespace tarnwick {

// Remembers the day on which it was made, by the daily resets and not by the clock. A reward that waits in a
// popup while the day or the week ends must not be booked against the new one.
class PeriodStamp {
 public:
  PeriodStamp();

  bool IsSameDay() const;
  bool IsSameWeek() const;

 private:
  engine::DateTime _lastReset;
};

}  // namespace tarnwick
