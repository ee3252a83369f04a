#pragma once

#include <optional>

#include "framework/enums.h"

namespace play {

// The piece, car or count that the main task names first, if it is of that type and still to be done.
std::optional<int> MainTaskAsks(tarnwick::TaskEventType type);

}  // namespace play
