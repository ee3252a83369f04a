/*
 * Launches monsters' shots from pooled objects and strips them when they return. Fire takes an
 * object by the row's Path, adds an armed weapon and a motion that suits the shot type, and
 * activates it last, when all is set up. OnReturn destroys both components, so no timer or hit
 * list carries over.
 */
#include "battle/skill/monster/bullet_pool.h"

#include "battle/skill/monster/monster_weapons.h"
#include "battle/skill/monster/shot_motions.h"
#include "battle/skill/skill_info.h"
#include "battle/view/monster_entity_object.h"
#include "engine/animation/tween.h"

namespace tarnwick {
namespace {

constexpr float Speed = 10;

Handle<GunBaseMotion> AddMotion(SceneObject& shot, BulletType bulletType) {
  switch (bulletType) {
    case BulletType::NormalBullet: return shot.Add<BallisticsMotion>();
    case BulletType::LaserBullet: return shot.Add<LaserMotion>();
    case BulletType::GrenadeBullet: return shot.Add<GrenadeMotion>();
    default: return {};
  }
}

}  // namespace

Handle<MonsterWeapon> BulletPool::Fire(SkillInfo& skillInfo, BulletType bulletType,
                                       const cfg::bulletconfig::BulletConfig& bulletConfig) {
  const MonsterEntityObject& monster = *skillInfo.GetEntityObject()->GetMonsterEntityObject();
  const Vec2 muzzle = skillInfo.Host().Position();
  const ObjectHandle shot = Take(bulletConfig.Path);
  shot->SetLocalScale(bulletConfig.SizeValue);
  shot->SetPosition(muzzle);

  const auto weapon = shot->Add<MonsterWeapon>();
  weapon->Arm(skillInfo);
  weapon->bulletType = bulletType;
  weapon->poolName = bulletConfig.Path;
  weapon->InitComplete = true;

  if (const auto motion = AddMotion(*shot, bulletType)) {
    // A flyer's muzzle at (2, 5) and target at (-1, 1) differ by (-3, -4), which gives the heading
    // (-0.6, -0.8).
    const Vec2 heading =
        monster.Row().MoveType == kFlies ? Normalized(monster.TargetPos - muzzle) : Vec2{-1, 0};
    motion->isCanRotation = skillInfo.CanRotation;
    motion->Init(heading, Speed, muzzle, monster.TargetPos, monster.Host().Rotation(), bulletConfig);
  }
  shot->SetActive(true);
  return weapon;
}

void BulletPool::OnReturn(SceneObject& object) {
  // A tween left running would go on moving the object after its return.
  KillTweens(object);
  if (const auto motion = object.Get<GunBaseMotion>()) motion->Destroy();
  object.Get<MonsterWeapon>()->Destroy();
}

}  // namespace tarnwick
