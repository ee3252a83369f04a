#pragma once

#include "engine/core/event_bus.h"
#include "framework/enums.h"
#include "framework/prelude.h"

namespace tarnwick {

// Requests to change the scene. When the send returns, the new state has been entered and the sender's window
// may have been destroyed.
struct SceneEventDefine {
  struct ChangeToHomeScene : Message<ChangeToHomeScene> {};
  struct ChangeToBattleScene : Message<ChangeToBattleScene, int, GameMode> {
    int currLevel;
    GameMode mode;
  };
};

}  // namespace tarnwick
