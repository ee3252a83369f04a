/*
 * Turns contacts with the car into hits. A blow strikes a role once until its list is reset, a
 * flame strikes on a timer, and a shot also plays an effect and returns to its pool. Hits go
 * through WeaponBase::OnAttack to the skill that armed the weapon.
 */
#include "battle/skill/monster/monster_weapons.h"

#include "battle/skill/monster/bullet_effect_pool.h"
#include "battle/skill/monster/bullet_pool.h"
#include "battle/view/monster_entity_object.h"
#include "engine/physics/collider.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

constexpr float kLongestFlight = 3;

bool IsCar(const Collider& collider) { return collider.Host().layer == LayerNamed("Player"); }

void LogContact(const Collider& other) { LogInfo(other.Host().name + " " + other.Host().tag); }

}  // namespace

REGISTER_COMPONENT(DefaultWeapon);
REGISTER_COMPONENT(FlameWeapon);

const cfg::bulletconfig::BulletConfig& BulletOf(const cfg::monster::Monster& monster) {
  return AllTabs().TbBulletConfig.Get(AllTabs().TbMonsterWeapon.Get(monster.WeaponId).BulletId);
}

void DefaultWeapon::OnTriggerEnter(Collider& other) {
  if (!IsCar(other)) return;
  const auto car = EnemyOf(other);
  // Also true for null, so car is set below this line.
  if (IsBeaten(car)) return;
  LogContact(other);
  const Vec2 point = other.ClosestPoint(Host().Position());
  OnAttack(*car, *HostEntity, this, point);
  OnHit(point);
}

void FlameWeapon::OnTriggerStay(Collider& other) {
  const auto car = IsCar(other) ? EnemyOf(other) : nullptr;
  // The first enemy collider in a physics step sets the flag and the rest stop here. Otherwise
  // three touching colliders would run the timer three times too fast.
  if (!car || std::exchange(_countedThisStep, true)) return;
  timer += Time::Delta();
  if (timer < BulletOf(HostEntity->GetMonsterEntityObject()->Row()).HitCd) return;
  timer = 0;
  LogContact(other);
  OnAttack(*car, *HostEntity, this, other.ClosestPoint(Host().Position()));
}

void MonsterWeapon::PlayBomomEffect(Vec2 pos) {
  BulletEffectPool::Instance().Play(ExBulletType::GetName(bulletType), pos);
  if (bulletType != BulletType::LaserBullet) RecylePool();
}

void MonsterWeapon::RecylePool() {
  // Returning the shot destroys this component, so a second request for the same flight does
  // nothing.
  if (!IsDestroyed()) BulletPool::Instance().Recycle(poolName, Host());
}

void MonsterWeapon::OnUpdate() {
  surviveTime += Time::Delta();
  if (surviveTime > kLongestFlight) return RecylePool();
  if (HostEntity && HostEntity->Host().IsActiveInHierarchy()) return;
  bulletType == BulletType::LaserBullet ? RecylePool() : PlayBomomEffect(Host().Position());
}

}  // namespace tarnwick
