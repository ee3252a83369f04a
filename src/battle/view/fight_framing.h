#pragma once

#include <optional>

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

// Brings the battle's camera closer to the road, so that the car and the monsters fill the screen rather than
// the sky above them. The camera keeps its place, its size and its left edge, from which the car drives in:
// only the picture is framed, and the ground stays at its height on the screen.
class FightFraming : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override { OnLateUpdate(); }
  void OnDisable() override;
  // Framed once for each size of screen, with the camera at rest, so that a shake still shakes the ground.
  void OnLateUpdate() override;

  float _height = 26;  // of the world that it would show, if the screen is not too narrow
  float _leastWidth =
      20;             // of the world that it shows in any case, enough to see a boss and the pieces' reach
  float _ground = 0;  // the height in the world that stays where it was on the screen
  std::optional<Vec2> _framedFor;
};

}  // namespace tarnwick
