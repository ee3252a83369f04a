#pragma once

#include "battle/entity/attributes.h"

namespace tarnwick {

// The live stats of one piece: its attributes, its merge bonuses, the car's attack upgrade and every skill
// applied since. Percent bonuses are always of the base value, so they add up rather than compound.
class SkillAttribureManager {
 public:
  using BuffRow = cfg::buff::Buff;

  SkillAttribureManager(const EquipAttribute& baseAttribute, const cfg::weaponmerge::WeaponMerge& weaponMerge,
                        float carAttackAdd);

  void AddSkill(const cfg::skill::Skill& skill);
  void SetAttribute(const cfg::attr::skill& entry);

  const EquipAttribute& Base() const { return _attributeConfig; }
  float AdditionalPhysicDamage() const;
  float AdditionalCirRate() const;
  static float GetElementalVulnerableRate();

  float Hp = 0;  // what the piece adds to the car's health
  float Atk = 0;
  float Range = 0;
  float Cd = 0;
  float CdtimeAdd = 0;
  float CritRatio = 0;  // a fraction, as is Crit
  float Crit = 0;
  float BulletLine = 1;
  int BulletNum = 0;
  float BulletRadiusAdd = 1;
  float BulletChain = 1;
  float BulletJump = 9;
  float BulletSpeed = 0;
  float Boomrange = 0;
  float BulletCross = 0;
  float AtkBossAdd = 0;
  float CarSkillAtk = 0;
  float CarSkillOil = 0;
  float Coinadd = 0;
  float Shield_num = 0;
  float Regeneration_num = 0;
  float Regeneration_percentage = 0;
  float Regeneration_percentage_add = 0;

  // The buffs that special skills have given the piece.
  const BuffRow* _paralysisBuff = nullptr;
  const BuffRow* _perpetualAttackBuff = nullptr;
  const BuffRow* _urgenHpBuff = nullptr;
  const BuffRow* _additionalPhysicDamageBuff = nullptr;
  const BuffRow* _additionalCirRageBuff = nullptr;
  const BuffRow* _elementalVulnerableBuff = nullptr;

 private:
  void InitSkill();
  void InitWeaponMergeAttr(const cfg::weaponmerge::WeaponMerge& merge);
  void ShortenInterval(float amount, bool isPercent);
  void RecordBuff(const cfg::skill::Skill& skill);

  EquipAttribute _attributeConfig;
  float _cdCount = 0;  // the percent reductions of the interval so far
};

}  // namespace tarnwick
