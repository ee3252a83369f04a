#pragma once

#include <string>

#include "battle/skill/weapon_base.h"
#include "config/bullet_tables.h"
#include "config/monster_tables.h"
#include "engine/physics/contact_listener.h"

namespace tarnwick {

// The bullet row of a monster that shoots or breathes fire.
const cfg::bulletconfig::BulletConfig& BulletOf(const cfg::monster::Monster& monster);

// A monster's blow. It hits the car once each time it is shown.
class DefaultWeapon : public WeaponBase, public ContactListener {
 public:
  void OnTriggerEnter(Collider& other) override;

 protected:
  virtual void OnHit(Vec2 /*point*/) {}
};

// A monster's flame. It hits again at every HitCd of its bullet row for as long as it touches the car.
class FlameWeapon : public WeaponBase, public ContactListener {
 public:
  void OnTriggerStay(Collider& other) override;
  void OnFixedUpdate() override { _countedThisStep = false; }

 private:
  float timer = 0;
  bool _countedThisStep = false;  // the car has a collider for each square, and each reports
};

// A monster's shot, for one flight. It ends at its first hit (a beam goes on), in time, or with its monster.
class MonsterWeapon : public DefaultWeapon {
 public:
  // Shows its hit effect there and, unless it is a beam, ends.
  void PlayBomomEffect(Vec2 pos);
  void RecylePool();
  void OnUpdate() override;

  std::string poolName;

 private:
  void OnHit(Vec2 point) override { PlayBomomEffect(point); }
};

}  // namespace tarnwick
