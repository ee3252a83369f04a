#pragma once

#include <string>

#include "battle/entity/battle_types.h"
#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

class MonsterEntityObject;

struct AIBehaviorBoot {
  // Gives a monster's object its view object, its tree and its states, all waiting for StartAI.
  static Handle<MonsterEntityObject> InitAISystem(SceneObject& go, const std::string& treeName, int id,
                                                  RoleType roleType, float moveSpeed, Camp camp);
};

}  // namespace tarnwick
