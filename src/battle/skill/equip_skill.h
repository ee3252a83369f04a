#pragma once

#include "battle/entity/equip_entity.h"
#include "battle/skill/create_item_data.h"
#include "battle/skill/skill_info.h"
#include "battle/view/equip_entity_object.h"
#include "battle/view/monster_entity_object.h"

namespace tarnwick {

// What sets one kind of weapon apart in the work that all kinds share.
struct WeaponFamily {
  const char* bulletPoolName = nullptr;  // each pool is named after its template; a family may lack either
  const char* effectPoolName = nullptr;
  bool isEleAtk = false;
  bool waitsAtStart = false;  // its first attack comes one cooldown after the start
  // Its range circle is given the attack distance as it stands, in the skill object's own units, where the
  // others divide it by that object's scale.
  bool rangeIgnoresScale = false;
};

// The skill of a piece on the car. A weapon decides in Tick when to attack, launches in AttackAction, which
// its animation calls, and turns each hit into damage in OnHit.
class EquipSkill : public SkillInfo {
 public:
  void SkillStart() override;
  // Also calls off an attack that has begun but not yet fired.
  void SkillExit() override;
  void OnAttack(CommonEntityObject& kBeatenObject, CommonEntityObject& kAttackerObject, WeaponBase* kWeapon,
                Vec2 collisionPoint) final;

  // Empty until the first start.
  Handle<EquipEntityObject> EquipObject() const { return equipEntityObject; }
  // Shows the family's hit effect there.
  void PlayEffectAndRecycle(ObjectHandle targetPos);

  void Describe(Fields& fields) override;

 protected:
  struct Hit {
    MonsterEntityObject& monster;
    WeaponBase* weapon;  // null for beams and flames
    Vec2 point;
  };

  explicit EquipSkill(const WeaponFamily& family) : _family(family) {}

  void Tick() override { AttackWhenReady(); }
  virtual void AttackAction() {}
  virtual void OnHit(const Hit& hit) { Damage(hit); }

  const EquipEntity& Stats() const { return *equipEntityObject->GetEntity(); }
  // The piece's latest target, dead or alive. Empty if it has had none.
  Handle<MonsterEntityObject> Target() const;

  // Whether the piece has a target and its cooldown has passed.
  bool IsReady() const { return equipEntityObject->isFindTarget && Time::Now() >= nextAttackTime; }
  // If ready, begins an attack and a new cooldown, and says so.
  bool AttackWhenReady();
  void PlayAttackAnimation();

  CreateItemData BulletRequest(ObjectHandle startPos, ObjectHandle targetPos);
  ObjectHandle CreateBullet(ObjectHandle startPos, ObjectHandle targetPos);
  ObjectHandle CreateBullet(ObjectHandle targetPos) {
    return CreateBullet(equipEntityObject->ShotStart(), targetPos);
  }

  // The usual damage, and its three steps for the weapons that change one.
  void Damage(const Hit& hit) const { Damage(hit, FinalAtk(hit), RollCrit(hit.monster)); }
  float FinalAtk(const Hit& hit, float baseBonus = 0) const;
  bool RollCrit(const MonsterEntityObject& monster) const;
  void Damage(const Hit& hit, float attack, bool isCrit) const;

  Handle<EquipEntityObject> equipEntityObject;
  Handle<WorldSkeleton> equipAnim;

 private:
  WeaponFamily _family;
  Handle<CircleCollider> cir;  // outlines the piece's range, if the template has one
  double nextAttackTime = 0;
};

// The row of a skill that the player has chosen in this run, or null.
const cfg::skill::Skill* ChosenSkill(int skillId);
// The number of a skill's first weapon value, as a fraction.
float WeaponValueOf(const cfg::skill::Skill& skill);

}  // namespace tarnwick
