/*
 * Carries a projectile from flight to blast. Init shows the body and hides the explosion skeleton;
 * Explode swaps them and starts the animation, whose event calls BoomAttack for an area hit on
 * monsters and whose end recycles the object. Shells get their picture, and the distance at which
 * they count as arrived, from InitData.
 */
#include "battle/weapon/exploding_projectile.h"

#include "battle/skill/equip_skill.h"
#include "engine/physics/physics_world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "framework/skeleton_animation_tools.h"

namespace tarnwick {
namespace {

constexpr const char* kBlastEvent = "attack";
// Leaves the explosion time to end, however long the flight was.
constexpr float kAgeAtBlast = 2;
constexpr float ExplosionDistanceScale = 0.35f;  // of half the picture's diagonal
constexpr float kLeastExplodeDistance = 0.18f;

}  // namespace

void ExplodingProjectile::Describe(Fields& fields) {
  fields("body", body);
  fields("anim", anim);
}

void ExplodingProjectile::Init(Handle<CommonEntityObject> entityObject, Handle<SkillInfo> skill,
                               const CreateItemData& data) {
  StraightProjectile::Init(entityObject, skill, data);
  radius = Stats().GetBoomrange();
  // A recycled object still has isBoom set from its last blast, so each Init must put it back into
  // flight.
  SwitchSkeleton(false);
}

void ExplodingProjectile::SwitchSkeleton(bool isOn) {
  isBoom = isOn;
  body->SetActive(!isOn);
  anim->Host().SetActive(isOn);
}

void ExplodingProjectile::Explode() {
  SwitchSkeleton(true);
  anim->Host().SetRotation(0);
  SkeletonAnimationTools::Play(anim, 0, CommonEntityObject::SKELETON_ANI_Attack, kBlastEvent, false,
                               {this, &ExplodingProjectile::RecycleBullet},
                               {this, &ExplodingProjectile::BoomAttack});
}

void ExplodingProjectile::BoomAttack() {
  surviveTime = kAgeAtBlast;
  AttackAll(Physics().OverlapCircleAll(Host().Position(), radius, MaskOf("Monster")));
}

void ExplodingProjectile::AttackAll(const std::vector<ColliderHandle>& colliders) {
  for (const ColliderHandle collider : colliders) {
    if (!DoAttack(*collider)) return;
  }
}

void ExplodingProjectile::OnDisable() { SkeletonAnimationTools::ClearDelegates(anim); }

void Shell::InitData(SpritePtr picture, float explosionScale) {
  const auto sprite = body->Require<SpriteRenderer>(".");
  sprite->sprite = std::move(picture);
  anim->Host().SetLocalScale(explosionScale);
  // Bigger pictures burst farther out: a half diagonal of 1 gives 0.35, while one of 0.4 gives
  // 0.14 and is raised to 0.18.
  explodeDistance =
      std::max(ExplosionDistanceScale * Length(sprite->WorldBounds().Size() / 2.f), kLeastExplodeDistance);
}

}  // namespace tarnwick
