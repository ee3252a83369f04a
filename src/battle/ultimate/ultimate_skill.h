#pragma once

#include "battle/skill/skill_info.h"
#include "config/bullet_tables.h"

namespace tarnwick {

// A car's ultimate, which the HUD starts. Nothing stops it: what it sends out ends by itself.
class UltimateSkill : public SkillInfo {
 public:
  void SkillStart() final;
  void Describe(Fields& fields) override;

 protected:
  virtual void Launch(const cfg::bulletconfig::BulletConfig& bulletConfig) = 0;

  // A copy of "Prefab/Bullet/<name>" on the layer "Equip". It ends with the node at the latest.
  static ObjectHandle Spawn(const std::string& name, Vec2 position, float scale);

 private:
  void Announce();
  void Lunge();

  int sound = 0;  // its row of the sound table
};

}  // namespace tarnwick
