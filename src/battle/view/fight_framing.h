#pragma once

#include <optional>

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

// Brings the battle's camera close to the road, so that the car fills about half the width of a phone and the
// monsters stand large beside it rather than small under a wide sky. The camera keeps its place, its size and
// its left edge, from which the car drives in: only the picture is framed, and the ground stays at its height
// on the screen. What lies beyond the picture's right edge is still the fight's, where monsters come from and
// where the pieces first reach them.
class FightFraming : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override { OnLateUpdate(); }
  void OnDisable() override;
  // Framed once for each size of screen, with the camera at rest, so that a shake still shakes the ground.
  void OnLateUpdate() override;

  float _height = 24;  // of the world that it would show, if the screen is not too narrow
  // Of the world that it shows in any case: enough for a monster to be seen whole where the farthest-reaching
  // of them stops to fight.
  float _leastWidth = 16;
  float _ground = 0;  // the height in the world that stays where it was on the screen
  std::optional<Vec2> _framedFor;
};

}  // namespace tarnwick
