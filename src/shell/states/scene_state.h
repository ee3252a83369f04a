#pragma once

#include <optional>
#include <string>

#include "engine/core/state_machine.h"
#include "framework/prelude.h"

namespace tarnwick {

// A game state with a scene of its own, which it prepares behind the loading cover. Leaving the state breaks
// the preparation off.
//
// Game time stands still while the cover is up, so that whatever the scene starts beneath it (the stage
// curtain's slide, the car's drive in) is seen from its first frame once the cover goes, however many frames
// the cover takes to hand its pictures over.
class SceneState : public StateNode {
 public:
  void OnEnter() override;
  void OnExit() override;

 protected:
  // Replaces the scene, and leaves the frame after that to the scene's own start, so that the cover is shown
  // in frames that do little else.
  static Routine LoadScene(std::string name);

 private:
  // Loads the scene and shows its first windows.
  virtual Routine Prepare() = 0;
  Routine PrepareBehindCover();
  void HoldTime();
  void ReleaseTime();

  RoutineHandle _preparation;
  std::optional<float> _heldScale;  // the time scale found when the cover came, while time is held
};

}  // namespace tarnwick
