#pragma once

#include "battle/entity/beaten_info.h"

namespace tarnwick {

class EquipEntityObject;
class MonsterEntityObject;

struct CampRelation {
  // Physics layers already decide who can be hit, so whatever a weapon touches is fair game.
  static bool IsEnemy(Camp, Camp) { return true; }
};

// The one road from a weapon's hit to its victim.
struct DamageMng {
  static void HandleDamge(const BeatenInfo& kBeatenInfo);
  // A piece's attack against one monster. `weaponBase` is the projectile, if there is one; `baseBonus` is a
  // fraction by which the attack is raised before anything else.
  static float GetFinalAtk(const EquipEntityObject& equip, const MonsterEntityObject& monster,
                           const WeaponBase* weaponBase, bool isEleAtk, float baseBonus = 0);
  static float GetFinalCritProb(const EquipEntityObject& equip, const MonsterEntityObject& monster);
};

}  // namespace tarnwick
