#pragma once

#include "battle/skill/skill_info.h"
#include "battle/weapon/weapon_sound.h"
#include "config/bullet_tables.h"

namespace tarnwick {

// A car's ultimate, which the HUD starts. Nothing stops it: what it sends out ends by itself.
class UltimateSkill : public SkillInfo {
 public:
  void SkillStart() final;

 protected:
  virtual void Launch(const cfg::bulletconfig::BulletConfig& bulletConfig) = 0;
  virtual WeaponSound Sound() const = 0;

  // A copy of "Prefab/Bullet/<name>" on the layer "Equip".
  static ObjectHandle Spawn(const std::string& name, ObjectHandle parent, Vec2 position, float scale);

 private:
  void Lunge();
};

}  // namespace tarnwick
