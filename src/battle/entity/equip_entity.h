/*
 * Presents one piece's live stats through the Entity interface. The getters hold no values of
 * their own: they read the SkillAttribureManager at the moment of the call, so a skill passed to
 * AddSkill shows in the next read. Callers should therefore ask again rather than keep a number
 * across a skill change.
 */
#pragma once

#include "battle/entity/entity.h"
#include "battle/entity/skill_attribure_manager.h"

namespace tarnwick {

// A piece on the car. Its stats are the live ones, which grow as skills are applied.
class EquipEntity final : public Entity {
 public:
  EquipEntity(const EquipAttribute& baseAttribute, const cfg::weaponmerge::WeaponMerge& weaponMerge,
              float carAttackAdd)
      : _skillAttribureManager(baseAttribute, weaponMerge, carAttackAdd) {}

  // Applies for the rest of this entity's life; there is no call to take a skill back.
  void AddSkill(const cfg::skill::Skill& skill) { _skillAttribureManager.AddSkill(skill); }

  // These are the values before merge bonuses and skills; the getters further down give the raised
  // ones.
  const EquipAttribute& GetAttributeConfig() const override { return Stats().Base(); }
  const cfg::weapon::Weapon& Row() const { return Stats().Base().GetData(); }

  float GetHP() const override { return Stats().Hp; }
  // The same number as GetHP: a piece's health is a share that PlayerEntity adds to the car's, not
  // a bar that runs down by itself.
  float GetMaxHP() const override { return Stats().Hp; }
  float GetATK() const override { return Stats().Atk; }
  // Elemental attack has no stat of its own, because SetAttribute already adds the elemental bonus
  // to Atk when the weapon row is of that type.
  float GetEleAtk() const override { return Stats().Atk; }
  float GetCD() const override { return Stats().Cd; }
  float GetCDAdd() const override { return Stats().CdtimeAdd; }
  float GetRegenerationNum() const override { return Stats().Regeneration_num; }
  float GetRegeneration_percentage() const override { return Stats().Regeneration_percentage; }
  float GetShield_num() const override { return Stats().Shield_num; }
  float GetCrit_ratio() const override { return Stats().CritRatio; }
  float GetCrit() const override { return Stats().Crit; }
  float GetAtk_dis() const override { return Stats().Range; }
  int GetBullet_num() const override { return Stats().BulletNum; }
  float GetBulletSpeed() const override { return Stats().BulletSpeed; }
  float GetBoomrange() const override { return Stats().Boomrange; }
  float GetAtk_boss_add() const override { return Stats().AtkBossAdd; }
  float GetCar_skill_atk() const override { return Stats().CarSkillAtk; }
  float Getcar_skill_oil() const override { return Stats().CarSkillOil; }
  float GetElementalVulnerableRate() const override {
    // Read from the buff table, so it is the same for every piece whatever skills it has.
    return SkillAttribureManager::GetElementalVulnerableRate();
  }
  float GetBullet_radius_add() const override { return Stats().BulletRadiusAdd; }
  float GetBullet_line() const override { return Stats().BulletLine; }
  float GetBulletChain() const override { return Stats().BulletChain; }
  float GetBulletJump() const override { return Stats().BulletJump; }
  float GetAdditionalPhysicDamage() const override { return Stats().AdditionalPhysicDamage(); }
  float GetAdditionalCirRate() const override { return Stats().AdditionalCirRate(); }
  // This and the three below are null until the matching skill is applied, so test them before
  // use, as PlayerEntity::TickOil does.
  const BuffRow* GetParalysisBuff() const override { return Stats()._paralysisBuff; }
  const BuffRow* GetElementalVulnerableBuff() const override { return Stats()._elementalVulnerableBuff; }
  const BuffRow* GetUrgenHpBuff() const override { return Stats()._urgenHpBuff; }
  const BuffRow* GetPerpetualAttackBuff() const override { return Stats()._perpetualAttackBuff; }

 private:
  const SkillAttribureManager& Stats() const { return _skillAttribureManager; }

  SkillAttribureManager _skillAttribureManager;
};

}  // namespace tarnwick
