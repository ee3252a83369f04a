#pragma once

#include "engine/core/event_bus.h"
#include "framework/prelude.h"

namespace tarnwick {

// Changes to the player's cars.
struct GarageEventDefine {
  struct UpgradeCarAttr : Message<UpgradeCarAttr> {};
  struct AdvanceCar : Message<AdvanceCar> {};
  struct RefrashDailyTimes : Message<RefrashDailyTimes> {};
};

}  // namespace tarnwick
