#pragma once

#include "battle/buff/player_buffer_list.h"
#include "battle/entity/attributes.h"
#include "battle/entity/beaten_info.h"

namespace tarnwick {

class CommonEntityObject;

// The numbers of one combatant: health, shield, stats and buffs. Its view object in the scene shares its
// ownership with the entity manager, so it can still be read after it has left the battle.
class Entity {
 public:
  using BuffRow = cfg::buff::Buff;

  Entity() = default;
  virtual ~Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  EntityId GetId() const { return _entityId; }
  void SetId(EntityId uId) { _entityId = uId; }
  Handle<CommonEntityObject> getCommonEntityObject() const { return _entityObject; }
  void SetCommonEntityObject(Handle<CommonEntityObject> commonEntityObject) {
    _entityObject = commonEntityObject;
  }
  virtual const IEntityAttribute& GetAttributeConfig() const = 0;

  virtual float GetHP() const { return _hp; }
  virtual float GetMaxHP() const { return GetAttributeConfig().GetHP(); }
  virtual float GetShield() const { return _shield; }
  void RestoreHP() { _hp = GetMaxHP(); }

  // Stats that start from the attributes.
  virtual float GetATK() const { return GetAttributeConfig().GetATK(); }
  virtual float GetCD() const { return GetAttributeConfig().GetCD(); }
  virtual float GetRegenerationNum() const { return GetAttributeConfig().GetRegenerationNum(); }
  virtual float GetRegeneration_percentage() const {
    return GetAttributeConfig().GetRegeneration_percentage();
  }
  virtual float GetShield_num() const { return GetAttributeConfig().GetShield_num(); }
  virtual float GetCrit_ratio() const { return GetAttributeConfig().GetCrit_ratio(); }
  virtual float GetCrit() const { return GetAttributeConfig().GetCrit(); }
  virtual float GetAtk_dis() const { return GetAttributeConfig().GetAtk_dis(); }
  virtual int GetBullet_num() const { return GetAttributeConfig().GetBullet_num(); }
  virtual float GetBulletSpeed() const { return GetAttributeConfig().GetBulletSpeed(); }
  virtual float GetBulletHitNum() const { return GetAttributeConfig().GetBulletHitNum(); }
  virtual float GetBulletHitCd() const { return GetAttributeConfig().GetBulletHitCd(); }
  virtual float GetBulletHitDuration() const { return GetBulletHitCd() * GetBulletHitNum(); }

  // Stats that only skills give a piece.
  virtual float GetCDAdd() const { return 0; }
  virtual float GetBoomrange() const { return 1; }
  virtual float GetBullet_cross() const { return 0; }
  virtual float GetAtk_boss_add() const { return 1; }  // so an ultimate does double damage to a boss
  virtual float GetCar_skill_atk() const { return 1; }
  virtual float Getcar_skill_oil() const { return 1; }
  virtual float GetContinuityATKMax() const { return 0; }
  virtual float GetAdditionalRate() const { return 0; }
  virtual float GetElementalVulnerableRate() const { return 0; }
  virtual float GetBulletCount() const { return 1; }
  virtual float GetFixTriggerCriCount() const { return 0; }
  virtual float GetFixTriggerDoubleAttackCount() const { return 0; }
  virtual float GetWeaponLoopCount() const { return 1; }
  virtual float GetPrepareSpeedRate() const { return 1; }
  virtual float GetVertigoTime() const { return 0; }
  virtual float GetBullet_radius_add() const { return 0; }
  virtual float GetBullet_line() const { return 0; }
  virtual float GetBulletChain() const { return 0; }
  virtual float GetBulletJump() const { return 1; }
  virtual float GetEleAtk() const { return 0; }
  virtual float GetAdditionalPhysicDamage() const { return 0; }
  virtual float GetAdditionalCirRate() const { return 0; }
  virtual const BuffRow* GetParalysisBuff() const { return nullptr; }
  virtual const BuffRow* GetElementalVulnerableBuff() const { return nullptr; }
  virtual const BuffRow* GetUrgenHpBuff() const { return nullptr; }
  virtual const BuffRow* GetPerpetualAttackBuff() const { return nullptr; }

  // The car's ultimate.
  virtual float GetOilRecoveryCount() const { return 0; }
  virtual int GetUseOilCount() const { return 0; }
  virtual float GetBigMoveCd() const { return 0; }
  virtual int GetCarBulletID() const { return 0; }
  virtual int GetCarBuffID() const { return 0; }

  void AddBuff(std::shared_ptr<Buff> buff) { m_playerBufferList.AddBuff(std::move(buff)); }
  void RemoveBuff(BuffGuid guid) { m_playerBufferList.RemoveBuff(guid); }
  void ClearBuff() { m_playerBufferList.ClearBuff(); }
  float CalculateReduceInjuries(float reduceVal) const {
    return m_playerBufferList.CalculateReduceInjuries(reduceVal);
  }
  // By the id of the buff's table row, which an independent buff lacks.
  bool HasBuff(int buffId) const;
  bool IsHasIndependentBuff(int buffId) const;

  // Takes a hit: buffs reduce it, the shield absorbs it, and the rest comes off the health.
  virtual void OnBeaten(const BeatenInfo& kBeatenInfo);
  virtual void Tick(float fElaps) { m_playerBufferList.Tick(fElaps); }
  virtual void FixedUpdate(float /*fElaps*/) {}
  virtual void OnEntityDestroy();

  bool IsDead = false;
  bool IsActive = false;  // a monster's tree waits for this
  bool IsParalysis = false;

 protected:
  float _hp = 0;
  float _shield = 0;
  Handle<CommonEntityObject> _entityObject;

 private:
  void ShowDamage(const BeatenInfo& hit, float injuries) const;

  EntityId _entityId = 0;
  PlayerBufferList m_playerBufferList;
};

// An entity with nothing of its own.
class BoxEntity : public Entity {};

}  // namespace tarnwick
