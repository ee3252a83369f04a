#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "framework/prelude.h"

namespace tarnwick {

// "5h:3m:9s". Whole days count as hours.
inline std::string CountdownText(TimeSpan left) {
  return Format("{0}h:{1}m:{2}s", static_cast<int>(left.TotalHours()), left.Minutes(), left.Seconds());
}

}  // namespace tarnwick
