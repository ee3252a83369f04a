/*
 * Moves its host directly by the offset given, and does nothing while the component is inactive or
 * disabled.
 */
#include "engine/physics/character_controller.h"

#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(CharacterController);

void CharacterController::Move(Vec2 worldOffset) {
  if (IsActiveAndEnabled()) Host().Translate(worldOffset);
}

void CharacterController::Describe(Fields& fields) { fields("slopeLimit", slopeLimit); }

}  // namespace engine
