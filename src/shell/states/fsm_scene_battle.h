#pragma once

#include "shell/states/scene_state.h"

namespace tarnwick {

// A run through a chapter or the endless road. No window outlasts the way in or the way out.
class FsmSceneBattle : public SceneState {
 public:
  void OnEnter() override;
  void OnExit() override;

 private:
  Routine Prepare() override;
};

}  // namespace tarnwick
