#pragma once

#include "battle/skill/weapon_base.h"
#include "battle/view/template_pools.h"

namespace tarnwick {

namespace ExBulletType {
// The name of the effect that a kind of shot makes where it hits.
std::string GetName(BulletType type);
}  // namespace ExBulletType

// The effects of the monsters' shots. Each returns itself when its animation is over.
class BulletEffectPool : public TemplatePools {
 public:
  static BulletEffectPool& Instance() { return Service<BulletEffectPool>(); }

  BulletEffectPool() : TemplatePools("Prefab/MonsterBulletEffect/") {}

  void Play(const std::string& name, Vec2 position);
};

}  // namespace tarnwick
