#pragma once

#include "battle/entity/battle_types.h"
#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

class WeaponBase;

// One hit on its way from a weapon to its victim.
struct BeatenInfo {
  EntityId uAttackEntityID = 0;
  EntityId uBeatenEntityID = 0;
  Vec2 vAttackPoint;
  float demageValue = 0;
  bool isCir = false;
  float cirDamageVal = 0;  // on top of demageValue
  Handle<WeaponBase> kWeapon;
};

}  // namespace tarnwick
