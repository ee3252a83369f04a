#pragma once

#include <cstdint>
#include <stop_token>
#include <string>

#include "framework/prelude.h"

namespace tarnwick {

namespace TimeUtils {

// Milliseconds since 1970 began on the local clock, not in universal time.
inline int64_t GetNowTimestamp() {
  return std::llrint((DateTime::Now() - DateTime::UnixEpoch()).TotalMilliseconds());
}
inline std::string GetNowTImestampStr() { return std::to_string(GetNowTimestamp()); }

}  // namespace TimeUtils

// The state of a repeating timer, for whoever runs one.
struct TimerOperation {
  void Pause() { IsPause = true; }
  void Stop() { CancelSrc.request_stop(); }

  bool IsDone = false;
  float Interval = 0;
  int Count = 0;
  bool IsPause = false;
  std::stop_source CancelSrc{std::nostopstate};
};

namespace TimerTool {

// The library runs no timers: this starts nothing and gives nothing. Use CallAfter or a routine.
inline std::optional<TimerOperation> StartTimer(float /*interval*/, int /*count*/, bool /*isNow*/,
                                                const std::stop_source&) {
  return std::nullopt;
}

}  // namespace TimerTool

}  // namespace tarnwick
