#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "shell/states/scene_state.h"

namespace tarnwick {

// A run through a chapter or the endless road. No window outlasts the way in or the way out.
class FsmSceneBattle : public SceneState {
 public:
  void OnEnter() override;
  void OnExit() override;

 private:
  Routine Prepare() override;

  // The pictures of the skill choice, which opens in the middle of a fight: fetched behind the cover and kept
  // for the whole visit.
  std::vector<SpritePtr> _skillChoiceArt;
};

}  // namespace tarnwick
