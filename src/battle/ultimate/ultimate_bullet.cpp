/*
 * Finds the monster behind a collider, works out a hit from the car's present numbers and hands it
 * to DamageMng. Ultimates call MonsterOf from their contact callbacks and pass what it finds to
 * OnAttack, often timed by the callbacks of PlayEffect. TrackedMonsters serves those that hit the
 * same monsters repeatedly.
 */
#include "battle/ultimate/ultimate_bullet.h"

#include <algorithm>

#include "battle/entity/damage_mng.h"
#include "battle/entity/player_entity.h"
#include "battle/view/monster_entity_object.h"
#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "engine/animation/world_skeleton.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "framework/game_util.h"
#include "framework/skeleton_animation_tools.h"

namespace tarnwick {

void UltimateBullet::Describe(Fields& fields) { fields("effect", effect); }

Handle<MonsterEntityObject> UltimateBullet::MonsterOf(const Collider& collider) {
  const SceneObject& body = collider.Host();
  // The layer is read from the collider's own object, while the component may sit on any object
  // above it.
  return body.layer == LayerNamed("Monster") ? body.GetInParents<MonsterEntityObject>() : nullptr;
}

void UltimateBullet::OnAttack(MonsterEntityObject& kBeatenObject, Vec2 collisionPoint) {
  const PlayerEntity* car = CurrentBattle().GetPlayerEntity();
  if (!car) return;
  float damage = car->GetATK();
  // The boss bonus multiplies the attack alone, as the flying shield bonus is added after it. With
  // an attack of 100, a boss bonus of 0.5 and a shield bonus of 20, the damage is 100 * 1.5 + 20 =
  // 170. A critical factor of 2 then sends 340 along beside the 170.
  if (kBeatenObject.isBoss) damage *= car->GetAtk_boss_add() + 1;
  if (kBeatenObject.IsFlyingShieldDamageAdd) damage += car->GetAdditionalPhysicDamage();
  const bool isCrit = GameUtil::IsTriggerCriticalStrike(car->GetCrit_ratio());
  DamageMng::HandleDamge({car->GetId(), kBeatenObject.entity()->GetId(), collisionPoint, damage, isCrit,
                          isCrit ? damage * car->GetCrit() : 0});
}

void UltimateBullet::PlayEffect(const char* animation, Action onEnd, Action onEvent) {
  effect->Host().SetActive(true);
  SkeletonAnimationTools::ClearDelegates(effect);
  SkeletonAnimationTools::Play(effect, 0, animation, CommonEntityObject::SKELETON_ANI_Attack, false,
                               std::move(onEnd), std::move(onEvent));
}

void TrackedMonsters::Add(Handle<MonsterEntityObject> monster) {
  const Entry entry{monster, monster->entity()->GetId()};
  // Handle and id are compared together, so an object that the pool has given a new life gets a
  // second entry.
  if (std::ranges::find(_entries, entry) == _entries.end()) _entries.push_back(entry);
}

void TrackedMonsters::Remove(Handle<MonsterEntityObject> monster) {
  std::erase_if(_entries, [monster](const Entry& entry) { return entry.monster == monster; });
}

std::vector<Handle<MonsterEntityObject>> TrackedMonsters::Living() const {
  std::vector<Handle<MonsterEntityObject>> living;
  for (const Entry& entry : _entries) {
    // Asks by the id stored in Add, not by the object's present one, so a reused object is not hit
    // on account of its former life. Dead entries are skipped here but stay in the list.
    const auto entity = WorldBase::GetEntityById(entry.id);
    if (entity && !entity->IsDead) living.push_back(entry.monster);
  }
  return living;
}

}  // namespace tarnwick
