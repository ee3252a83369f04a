/*
 * Carries a pooled shot from its starting point back to its pool. Init places the object and
 * settles how its target is found, and TargetPoint then answers for the rest of the flight. The
 * straight kind keeps its heading from Aim, and its update moves it, looks for hits and ends it
 * when its time is up. Init must come before Stats or ShotSprite, which both go through
 * equipEntityObject.
 */
#include "battle/weapon/projectile.h"

#include "battle/skill/bullet_manager.h"
#include "battle/skill/equip_skill.h"
#include "engine/physics/collider.h"
#include "shell/res_manager.h"

namespace tarnwick {

// A flight number noted before this call no longer matches after it, so IsOnFlight turns down the
// old flight even when the object is active again.
void Projectile::Reset() {
  WeaponBase::Reset();
  ++_flight;
}

void Projectile::Init(Handle<CommonEntityObject> entityObject, Handle<SkillInfo> skill,
                      const CreateItemData& data) {
  WeaponBase::Init(entityObject, skill, data);
  equipEntityObject = data.entityObject;
  _splitTarget = data.isCreateByEnergyMatrix ? std::optional(data.targetPos->Position()) : std::nullopt;
  Host().SetPosition(data.startPos->Position());
}

void Projectile::RecycleBullet() { BulletManager::Instance().Recycle(ItemData.templateName, Host()); }

bool Projectile::DoAttack(const Collider& collider) {
  const auto enemy = EnemyOf(collider);
  if (enemy) OnAttack(*enemy, *HostEntity, this, collider.ClosestPoint(Host().Position()));
  return enemy.IsSet();
}

const EquipEntity& Projectile::Stats() const { return *equipEntityObject->GetEntity(); }

Handle<EquipSkill> Projectile::Skill() const { return skillInfo.As<EquipSkill>(); }

SpritePtr Projectile::ShotSprite(int mergeLevel) const {
  // Integer division drops the last two digits: ID 1203 at merge level 2 gives the name 12_2.
  const int family = equipEntityObject->GetEquipItem().weaponMerge->ID / 100;
  return ResManager::Ins().LoadSprite("Atlas/WeaponBullet", Format("{0}_{1}", family, mergeLevel));
}

std::optional<Vec2> Projectile::TargetPoint() const {
  // For an ordinary shot _splitTarget is empty, so returning it here also serves as the answer for
  // a destroyed target.
  if (_splitTarget || !ItemData.targetPos) return _splitTarget;
  return ItemData.targetPos->Position();
}

void StraightProjectile::Init(Handle<CommonEntityObject> entityObject, Handle<SkillInfo> skill,
                              const CreateItemData& data) {
  Projectile::Init(entityObject, skill, data);
  speed = Stats().GetBulletSpeed();
}

Vec2 StraightProjectile::OffsetToTarget() const {
  constexpr Vec2 kTowardsMonsters{1, 0};
  const std::optional<Vec2> target = TargetPoint();
  return target ? *target - Host().Position() : kTowardsMonsters;
}

void StraightProjectile::Aim(Vec2 heading) {
  direction = heading;
  Host().SetRotation(AngleOf(heading));
}

void StraightProjectile::OnUpdate() {
  surviveTime += Time::Delta();
  if (IsFlying() && TargetPoint()) {
    Host().Translate(direction * Speed() * Time::Delta());
    LookForHits();
  }
  // LookForHits may have recycled the shot already, and the check on being active keeps it from
  // going back twice.
  if (IsActiveAndEnabled() && surviveTime >= _timeLimit) RecycleBullet();
}

}  // namespace tarnwick
