/*
 * Delivers hits to their victims by entity id, and works out a piece's attack and critical chance
 * against a given monster.
 */
#include "battle/entity/damage_mng.h"

#include "battle/entity/equip_entity.h"
#include "battle/skill/weapon_base.h"
#include "battle/view/equip_entity_object.h"
#include "battle/view/monster_entity_object.h"
#include "battle/world/entity_spawn_factory.h"

namespace tarnwick {

void DamageMng::HandleDamge(const BeatenInfo& kBeatenInfo) {
  const auto victim =
      EntitySpawnFactory::Instance().GetEntityMgr().GetEntityById(kBeatenInfo.uBeatenEntityID);
  // The victim may have left the battle while the hit was on its way; such a hit is dropped.
  if (victim) victim->OnBeaten(kBeatenInfo);
}

float DamageMng::GetFinalAtk(const EquipEntityObject& equip, const MonsterEntityObject& monster,
                             const WeaponBase* weaponBase, bool isEleAtk, float baseBonus) {
  const EquipEntity& stats = *equip.GetEntity();
  float attack = isEleAtk ? stats.GetEleAtk() : stats.GetATK();
  // The steps compound, so their order matters. An attack of 100 with a bonus of 0.1 becomes 110,
  // a matrix addition of 0.5 makes it 165, and a boss addition of 1 doubles that to 330.
  attack += attack * baseBonus;
  if (weaponBase) attack += attack * weaponBase->EnergyMatrixATKAddition;
  if (monster.isBoss) attack *= stats.GetAtk_boss_add() + 1;
  // A flat amount added after the boss factor, so it is not multiplied by it.
  if (monster.IsFlyingShieldDamageAdd) attack += stats.GetAdditionalPhysicDamage();
  if (isEleAtk && monster.entity()->HasBuff(BuffId(BuffType::YuanSuYiShang))) {
    attack += attack * stats.GetElementalVulnerableRate();
  }
  return attack;
}

float DamageMng::GetFinalCritProb(const EquipEntityObject& equip, const MonsterEntityObject& monster) {
  const EquipEntity& stats = *equip.GetEntity();
  return stats.GetCrit_ratio() + (monster.IsFlyingShieldCirRateAdd ? stats.GetAdditionalCirRate() : 0);
}

}  // namespace tarnwick
