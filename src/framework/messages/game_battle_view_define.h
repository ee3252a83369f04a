#pragma once

#include "engine/core/event_bus.h"
#include "framework/prelude.h"

namespace tarnwick {

// What the battle world asks of the battle HUD.
struct GameBattleViewDefine {
  // A level node was won.
  struct ShowRegionThrough : Message<ShowRegionThrough> {};
  // The car has arrived and the fight starts.
  struct ShowActionBegins : Message<ShowActionBegins> {};
  // The player's side lost health.
  struct ShowWaring : Message<ShowWaring> {};
  struct UpdateBattleUI : Message<UpdateBattleUI> {};
  struct SaveBattleData : Message<SaveBattleData> {};
};

}  // namespace tarnwick
