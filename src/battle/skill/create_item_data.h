#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

class EquipEntityObject;
class SkillInfo;

// A piece's request for a projectile or a hit effect.
struct CreateItemData {
  ObjectHandle startPos;
  ObjectHandle targetPos;  // what a projectile flies at, or where an effect shows
  ObjectHandle parent;     // of a newly made object
  Handle<EquipEntityObject> entityObject;
  Handle<SkillInfo> skill;
  std::string templateName;

  // For a projectile that an energy matrix splits off another.
  std::vector<int> EnergyMatrixIDList;
  bool isCreateByEnergyMatrix = false;
  float PitchingMachineVelocityY = 0;
};

}  // namespace tarnwick
