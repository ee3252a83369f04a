#pragma once

#include <optional>

#include "battle/entity/battle_types.h"
#include "engine/core/state_machine.h"
#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

class CommonEntityObject;

// The car's states: waiting, driving in, driving on and wrecked.
class PlayerController : public Component {
 public:
  void Init(Handle<CommonEntityObject> commonEntityObject);
  // States that the car does not have are ignored.
  void ChangeState(RoleStateType stateType);

 private:
  std::optional<StateMachine> _machine;
};

}  // namespace tarnwick
