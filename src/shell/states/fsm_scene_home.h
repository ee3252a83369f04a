#pragma once

#include "shell/states/scene_state.h"

namespace tarnwick {

// The home screens. Their windows stay until a battle clears them.
class FsmSceneHome : public SceneState {
  Routine Prepare() override;
};

}  // namespace tarnwick
