#pragma once

#include "battle/weapon/projectile.h"

namespace tarnwick {

class MonsterEntityObject;

// One bolt of the electric tower. It strikes a moment after it is drawn, unless a monster at either end dies
// first.
class BulletElectric final : public Projectile {
 public:
  // Each lays the bolt from its request's start to the monster.
  void SetTarget(Handle<MonsterEntityObject> struck) { SetChainTarget({}, struck); }
  void SetChainTarget(Handle<MonsterEntityObject> origin, Handle<MonsterEntityObject> struck);

 private:
  void OnUpdate() override;
  void OnDisable() override;
  void TrackTarget();
  void DelayAttack();

  Handle<MonsterEntityObject> target;
  Handle<MonsterEntityObject> originTarget;  // where a jump comes from
};

}  // namespace tarnwick
