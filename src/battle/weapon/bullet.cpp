/*
 * Launches a straight shot at its target and sorts what it touches: an entity is attacked, while
 * anything else on the searched layers ends the shot with a spark.
 */
#include "battle/weapon/bullet.h"

#include "battle/skill/equip_skill.h"
#include "engine/physics/physics_world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"

namespace tarnwick {

REGISTER_COMPONENT(GunWeapon);
REGISTER_COMPONENT(SoldierWeapon);

void Bullet::Describe(Fields& fields) { fields("sprite", sprite); }

void Bullet::Init(Handle<CommonEntityObject> entityObject, Handle<SkillInfo> skill,
                  const CreateItemData& data) {
  StraightProjectile::Init(entityObject, skill, data);
  // The offset keeps its full length, which is why a farther target means a faster shot.
  Aim(OffsetToTarget());
  sprite->sprite = ShotSprite(1);
}

void Bullet::LookForHits() {
  const LayerMask layers = MaskOf("Monster") | MaskOf("Scenes");
  const auto touched = Physics().OverlapBox(Host().Position(), sprite->WorldBounds().Size(), 0, layers);
  if (!touched) return;
  if (CommonEntityObject::GetCommandEntityObject(touched->Host())) {
    DoAttack(*touched);
  } else {
    SparkOn(touched->Host());
  }
}

void Bullet::SparkOn(SceneObject& scenery) {
  // Set before the pause check, so it takes effect in a paused frame too.
  surviveTime = 0;
  // No spark would ever end while the game is paused.
  if (Time::Delta() == 0 || !Skill()) return;
  PlayWeaponSound(_ricochet);
  Skill()->PlayEffectAndRecycle(scenery);
}

void SoldierWeapon::Reset() {
  Bullet::Reset();
  // Cleared so that a reused shot does not inherit bounces.
  jumpCount = 0;
}

}  // namespace tarnwick
