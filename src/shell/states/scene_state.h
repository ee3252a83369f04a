#pragma once

#include <string>

#include "engine/core/state_machine.h"
#include "framework/prelude.h"

namespace tarnwick {

// A game state with a scene of its own, which it prepares behind the loading cover. Leaving the state breaks
// the preparation off.
class SceneState : public StateNode {
 public:
  void OnEnter() override;
  void OnExit() override { _preparation.Stop(); }

 protected:
  // Replaces the scene, and leaves the frame after that to the scene's own start, so that the cover is shown
  // in frames that do little else.
  static Routine LoadScene(std::string name);

 private:
  // Loads the scene and shows its first windows.
  virtual Routine Prepare() = 0;
  Routine PrepareBehindCover();

  RoutineHandle _preparation;
};

}  // namespace tarnwick
