#pragma once

#include <string>
#include <vector>

#include "battle/skill/create_item_data.h"

namespace engine {
class Collider;
}

namespace tarnwick {

class CommonEntityObject;

enum class BulletType { NormalBullet = 0, LaserBullet = 1, GrenadeBullet = 2, Weapon = 4 };

// Whatever does a skill's hitting: a projectile, a monster's claw, a flame. It finds what it touches and
// reports each hit to its skill.
class WeaponBase : public Component {
 public:
  // Forgets its last use.
  virtual void Reset();
  virtual void Init(Handle<CommonEntityObject> entityObject, Handle<SkillInfo> skill,
                    const CreateItemData& data);
  // Makes it the weapon of a skill and that skill's owner.
  void Arm(SkillInfo& skill);

  bool IsBeaten(Handle<CommonEntityObject> obj) const;
  void AddBeatenList(int id);
  void RemoveBeatenList(int id) { std::erase(m_BeatenIDList, id); }

  // The role that the collider belongs to, if this weapon may hurt it.
  Handle<CommonEntityObject> EnemyOf(const Collider& collider) const;
  void OnAttack(CommonEntityObject& kBeatenObject, CommonEntityObject& kAttackerObject, WeaponBase* kWeapon,
                Vec2 collisionPoint);

  std::string SkillID;
  bool InitComplete = false;
  Handle<CommonEntityObject> HostEntity;
  Handle<SkillInfo> skillInfo;
  BulletType bulletType = BulletType::Weapon;
  float surviveTime = 0;
  Vec2 direction;
  CreateItemData ItemData;
  std::vector<int> EnergyEEOIDList;   // the energy matrices it has passed
  float EnergyMatrixATKAddition = 0;  // the fraction of extra attack that they gave it

 private:
  std::vector<int> m_BeatenIDList;
};

}  // namespace tarnwick
