#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

// Moves a character over ground that is level and clear, so a move only translates.
class CharacterController : public Component {
 public:
  float slopeLimit = 45;  // degrees

  void Move(Vec2 worldOffset);

  void Describe(Fields& fields) override;
};

}  // namespace engine
