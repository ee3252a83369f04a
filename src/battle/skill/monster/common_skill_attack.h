#pragma once

#include <string>

#include "battle/skill/skill_info.h"
#include "battle/skill/weapon_base.h"

namespace tarnwick {

// A monster's attack, timed by its animation: the weapon shows at the event and goes when the animation ends.
// Every hit does the monster's attack value and is never critical.
class CommonSkillAttack : public SkillInfo {
 public:
  // The kind of shot for a monster row's AttackType.
  static BulletType GetType(int type);

  void SkillStart() override;
  void SkillExit() override;
  void OnAttack(CommonEntityObject& kBeatenObject, CommonEntityObject& kAttackerObject, WeaponBase* kWeapon,
                Vec2 collisionPoint) override;
  void Describe(Fields& fields) override;

 protected:
  virtual void ClearEffect() {}
  virtual void ShowWeapon();
  virtual void CloseWeapon() {}

 private:
  void HandleEvent();
  void OnAnimationEnd();

  std::string skillAnimationName = "attack";
};

}  // namespace tarnwick
