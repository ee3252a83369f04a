/*
 * Runs the attack cycle that the weapons share, with the differences between kinds read from the
 * WeaponFamily. SkillStart fetches the piece and its animation and renews the pools. Tick then
 * begins an attack when the piece has a target and its cooldown is over, the animation's hit event
 * calls AttackAction, and hits come back through OnAttack to OnHit, which by default works out
 * attack and critical strike and passes them to DamageMng.
 */
#include "battle/skill/equip_skill.h"

#include "battle/entity/damage_mng.h"
#include "battle/entity/player_entity.h"
#include "battle/skill/bullet_manager.h"
#include "battle/skill/weapon_base.h"
#include "battle/world/battle_world.h"
#include "battle/world/car_generate.h"
#include "battle/world/game_world_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "framework/game_util.h"
#include "framework/skeleton_animation_tools.h"

namespace tarnwick {

void EquipSkill::Describe(Fields& fields) {
  SkillInfo::Describe(fields);
  fields("cir", cir);
}

void EquipSkill::SkillStart() {
  SkillInfo::SkillStart();
  equipEntityObject = _commonEntityObject.As<EquipEntityObject>();
  equipAnim = equipEntityObject->getSkeletonAnimation();
  // An attack distance of 6 at scale 2 gives a radius of 3, or 6 for a family with
  // rangeIgnoresScale.
  if (cir) cir->SetRadius(Stats().GetAtk_dis() / (_family.rangeIgnoresScale ? 1 : Host().WorldScale().x));
  // Without this wait nextAttackTime is 0 at the first start, and the piece attacks as soon as it
  // has a target.
  if (_family.waitsAtStart) nextAttackTime = Time::Now() + Stats().GetCD();
  // Pieces of one kind share these pools, so each start also destroys the idle objects that the
  // others left there.
  if (_family.bulletPoolName) BulletManager::Instance().InitPool(_family.bulletPoolName);
  if (_family.effectPoolName) BulletEffectManager::Instance().InitPool(_family.effectPoolName);
}

void EquipSkill::SkillExit() {
  SkillInfo::SkillExit();
  SkeletonAnimationTools::ClearDelegates(equipAnim);
  if (_family.bulletPoolName) BulletManager::Instance().ClearAll(_family.bulletPoolName);
  if (_family.effectPoolName) BulletEffectManager::Instance().ClearAll(_family.effectPoolName);
}

Handle<MonsterEntityObject> EquipSkill::Target() const {
  return equipEntityObject->GetTarget().As<MonsterEntityObject>();
}

bool EquipSkill::AttackWhenReady() {
  if (!IsReady()) return false;
  PlayAttackAnimation();
  // The cooldown runs from the start of the animation, not from the shot that its hit event fires.
  nextAttackTime = Time::Now() + Stats().GetCD();
  return true;
}

void EquipSkill::PlayAttackAnimation() {
  // An attack that was cut short must not fire along with this one.
  SkeletonAnimationTools::ClearDelegates(equipAnim);
  // Nothing is launched here: AttackAction waits for the hit event.
  SkeletonAnimationTools::Play(equipAnim, 0, skillName, CommonEntityObject::SKELETON_ANI_EVENT_EQUIPHIT,
                               false, {}, {this, &EquipSkill::AttackAction});
}

CreateItemData EquipSkill::BulletRequest(ObjectHandle startPos, ObjectHandle targetPos) {
  CreateItemData request;
  request.startPos = startPos;
  request.targetPos = targetPos;
  request.parent = CarGenerate::Instance()->BulletParent;
  request.entityObject = equipEntityObject;
  request.skill = this;
  // A family without projectiles leaves the name empty; PlayEffectAndRecycle puts its effect's
  // name in instead.
  if (_family.bulletPoolName) request.templateName = _family.bulletPoolName;
  return request;
}

ObjectHandle EquipSkill::CreateBullet(ObjectHandle startPos, ObjectHandle targetPos) {
  return BulletManager::Instance().CreateBullet(BulletRequest(startPos, targetPos));
}

void EquipSkill::PlayEffectAndRecycle(ObjectHandle targetPos) {
  if (!_family.effectPoolName) return;
  CreateItemData request = BulletRequest({}, targetPos);
  request.templateName = _family.effectPoolName;
  BulletEffectManager::Instance().CreateEffect(request);
}

void EquipSkill::OnAttack(CommonEntityObject& kBeatenObject, CommonEntityObject&, WeaponBase* kWeapon,
                          Vec2 collisionPoint) {
  // Anything beaten that is not a monster is ignored.
  if (const auto monster = kBeatenObject.GetMonsterEntityObject()) OnHit({*monster, kWeapon, collisionPoint});
}

float EquipSkill::FinalAtk(const Hit& hit, float baseBonus) const {
  return DamageMng::GetFinalAtk(*equipEntityObject, hit.monster, hit.weapon, _family.isEleAtk, baseBonus);
}

bool EquipSkill::RollCrit(const MonsterEntityObject& monster) const {
  return GameUtil::IsTriggerCriticalStrike(DamageMng::GetFinalCritProb(*equipEntityObject, monster));
}

void EquipSkill::Damage(const Hit& hit, float attack, bool isCrit) const {
  // The plain attack is passed even for a critical strike, with the raised value beside it: attack
  // 10 and a crit factor of 1.5 give 10 and 15, or 10 and 0 without a crit.
  DamageMng::HandleDamge({.uAttackEntityID = Stats().GetId(),
                          .uBeatenEntityID = hit.monster.entity()->GetId(),
                          .vAttackPoint = hit.point,
                          .demageValue = attack,
                          .isCir = isCrit,
                          .cirDamageVal = isCrit ? attack * Stats().GetCrit() : 0,
                          .kWeapon = hit.weapon});
}

const cfg::skill::Skill* ChosenSkill(int skillId) {
  const PlayerEntity* car = CurrentBattle().GetPlayerEntity();
  // Without a car no skill counts as chosen, so callers need only the one null check.
  return car ? car->GetSkillById(skillId) : nullptr;
}

// The row must have at least one weapon value.
float WeaponValueOf(const cfg::skill::Skill& skill) { return Percent(skill.WeaponValue.at(0).AttrNum); }

}  // namespace tarnwick
