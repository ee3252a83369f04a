#pragma once

#include "battle/skill/weapon_base.h"
#include "battle/view/template_pools.h"
#include "config/bullet_tables.h"

namespace tarnwick {

class MonsterWeapon;

// The monsters' shots. A shot's template is only its looks and its collider: each flight adds the weapon and
// the motion, and the return takes them off again.
class BulletPool : public TemplatePools {
 public:
  static BulletPool& Instance() { return Service<BulletPool>(); }

  BulletPool() : TemplatePools("Prefab/Bullet/") {}

  // Sends a shot from the skill's object: level from a walker, at its TargetPos from a flyer.
  Handle<MonsterWeapon> Fire(SkillInfo& skillInfo, BulletType bulletType,
                             const cfg::bulletconfig::BulletConfig& bulletConfig);

 private:
  void OnReturn(SceneObject& object) override;
};

}  // namespace tarnwick
