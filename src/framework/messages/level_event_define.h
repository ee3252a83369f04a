#pragma once

#include "engine/core/event_bus.h"
#include "framework/prelude.h"

namespace tarnwick {

// The player's progress through the chapters.
struct LevelEventDefine {
  struct PassLevel : Message<PassLevel, int, int> {
    int Level;
    int Node;
  };
  struct RefrashDailyTimes : Message<RefrashDailyTimes> {};
  struct GetBoxReward : Message<GetBoxReward> {};
};

}  // namespace tarnwick
