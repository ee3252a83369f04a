/*
 * Puts table rows behind getters, so that an entity can ask for its base numbers without knowing
 * which table they come from. BaseAttribute keeps the row and IEntityAttribute supplies the zero
 * defaults; cars, pieces and monsters combine the two, while a car's ultimate has the row alone.
 * Upgrades and merge bonuses are applied when a getter is called, and the rows themselves are not
 * changed.
 */
#pragma once

#include "battle/entity/battle_types.h"
#include "config/bullet_tables.h"
#include "config/car_tables.h"
#include "config/monster_tables.h"
#include "config/skill_tables.h"
#include "config/weapon_tables.h"
#include "data/hubs/car_attr.h"

namespace tarnwick {

// The base numbers of a battle entity. Whatever a kind of entity does not have is 0.
class IEntityAttribute {
 public:
  virtual ~IEntityAttribute() = default;

  virtual float GetCD() const { return 0; }
  // Health and attack have no default, so each kind of entity has to say where they come from.
  virtual float GetHP() const = 0;
  virtual float GetATK() const = 0;
  virtual float GetRegenerationNum() const { return 0; }
  virtual float GetRegeneration_percentage() const { return 0; }
  virtual float GetShield_num() const { return 0; }
  // These two are whole percentages, as in the tables.
  virtual float GetCrit_ratio() const { return 0; }
  virtual float GetCrit() const { return 0; }
  virtual float GetAtk_dis() const { return 0; }
  virtual int GetBullet_num() const { return 0; }
  virtual float GetBulletSpeed() const { return 0; }
  virtual float GetBoomrange() const { return 0; }
  virtual float GetBulletHitNum() const { return 0; }
  virtual float GetBulletHitCd() const { return 0; }
};

// A read-only view of one table row.
template <class Row>
class BaseAttribute {
 public:
  explicit BaseAttribute(const Row& bean) : _bean(&bean) {}

  const Row& GetData() const { return *_bean; }

 private:
  // Not owned: the row has to outlive this object and the references that GetData returns.
  const Row* _bean;
};

// A car with its upgrades as they were when this was made.
class CarAttribute final : public BaseAttribute<cfg::car::Car>, public IEntityAttribute {
 public:
  CarAttribute(CarAttr bean, const cfg::car::Car& car) : BaseAttribute(car), curCarAttr(std::move(bean)) {}

  // The upgrade is a percentage on top of the row's health: 200 with an upgrade of 15 gives 230.
  float GetHP() const override { return Percent(curCarAttr.Health) * GetData().Hp + GetData().Hp; }
  // Unlike the health, this comes from the upgrades alone; the row's number is not added here.
  float GetATK() const override { return curCarAttr.Attack; }

 private:
  CarAttr curCarAttr;
};

// A car's ultimate.
class CarSkillAttribute : public BaseAttribute<cfg::carskill::CarSkill> {
 public:
  // Until the ultimate is unlocked its attack upgrade counts as 0, which leaves the row's attack
  // as it is. The oil recovery is taken over either way.
  CarSkillAttribute(const cfg::carskill::CarSkill& bean, const CarAttr& carAttr)
      : BaseAttribute(bean),
        _carUpAtk(carAttr.IsUnlockUltiSkill ? carAttr.UltiSkillAtk : 0),
        _carUpCd(carAttr.UltiSkillCD) {}

  float GetCD() const { return GetData().Cdtime; }
  // An attack of 50 with an upgrade of 20 gives 60.
  float GetATK() const { return GetData().Atk * (1 + Percent(_carUpAtk)); }
  int GetUseOilCount() const { return GetData().Cost; }
  // Oil gained each second.
  float GetOilRecovery() const { return _carUpCd; }
  int GetBulletID() const { return GetData().BulletId; }
  int GetBulletCount() const { return GetData().BulletNum; }
  int GetCarSkillId() const { return GetData().ID; }
  // A skill may list several buffs, but the first is the one used; 0 means that it has none.
  int GetCarBuffId() const { return GetData().SelfBuff.empty() ? 0 : GetData().SelfBuff.front(); }

 private:
  float _carUpAtk;
  // Filled from UltiSkillCD but read as the oil gained per second. The cooldown in GetCD comes
  // from the row.
  float _carUpCd;
};

// A piece at the level the player has of its kind and at its merge level. Support pieces have no bullet.
class EquipAttribute final : public BaseAttribute<cfg::weapon::Weapon>, public IEntityAttribute {
 public:
  EquipAttribute(const cfg::weapon::Weapon& bean, const cfg::weaponmerge::WeaponMerge& weaponMerge,
                 const cfg::bulletconfig::BulletConfig* bulletConfig)
      : BaseAttribute(bean), _bulletConfig(bulletConfig), _weaponMerge(&weaponMerge) {}

  float GetCD() const override { return GetData().Cdtime; }
  float GetHP() const override { return GetData().Hp; }
  // The merge bonus is a percentage of the row's attack: 40 with a bonus of 25 gives 50.
  float GetATK() const override { return Percent(_weaponMerge->AtkAdd) * GetData().Atk + GetData().Atk; }
  float GetRegenerationNum() const override { return GetData().RegenerationNum; }
  // Already a fraction when it leaves here, so 5 in the table becomes 0.05. The critical numbers
  // below stay whole percentages.
  float GetRegeneration_percentage() const override { return Percent(GetData().RegenerationPercentage); }
  float GetShield_num() const override { return GetData().ShieldNum; }
  float GetCrit_ratio() const override { return GetData().CritRatio; }
  float GetCrit() const override { return GetData().Crit; }
  float GetAtk_dis() const override { return GetData().AtkDis; }
  int GetBullet_num() const override { return GetData().BulletNum; }
  float GetBulletSpeed() const override { return _bulletConfig ? _bulletConfig->BulletSpeed : 0; }
  float GetBoomrange() const override { return _bulletConfig ? _bulletConfig->Boomrange : 0; }
  float GetBulletHitNum() const override { return _bulletConfig ? _bulletConfig->HitNum : 0; }
  float GetBulletHitCd() const override { return _bulletConfig ? _bulletConfig->HitCd : 0; }

 private:
  // Null for a piece without a bullet, in which case the four bullet getters give 0. Like the
  // merge row, it is not owned.
  const cfg::bulletconfig::BulletConfig* _bulletConfig;
  const cfg::weaponmerge::WeaponMerge* _weaponMerge;
};

// Reads a monster's row unchanged. Its attack interval serves as the cooldown, and the bullet
// count and speed are fixed at 1 because they do not come from the row.
class MonsterAttribute final : public BaseAttribute<cfg::monster::Monster>, public IEntityAttribute {
 public:
  using BaseAttribute::BaseAttribute;

  float GetCD() const override { return GetData().AtkInterval; }
  float GetHP() const override { return GetData().Hp; }
  float GetATK() const override { return GetData().Damage; }
  float GetCrit_ratio() const override { return GetData().CritRatio; }
  float GetCrit() const override { return GetData().Crit; }
  float GetAtk_dis() const override { return GetData().AtkDistance; }
  int GetBullet_num() const override { return 1; }
  float GetBulletSpeed() const override { return 1; }
};

}  // namespace tarnwick
