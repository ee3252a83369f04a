#pragma once

#include "battle/weapon/projectile.h"
#include "battle/weapon/weapon_sound.h"

namespace engine {
class SpriteRenderer;
}

namespace tarnwick {

// A small, fast shot that hits what its picture overlaps. Its speed is in flights a second: it takes the same
// time to any target, near or far.
class Bullet : public StraightProjectile {
 public:
  void Init(Handle<CommonEntityObject> entityObject, Handle<SkillInfo> skill,
            const CreateItemData& data) override;
  void Describe(Fields& fields) override;

 protected:
  explicit Bullet(WeaponSound ricochet) : StraightProjectile(kTimeLimit), _ricochet(ricochet) {}

 private:
  static constexpr float kTimeLimit = 3;

  void LookForHits() override;
  void SparkOn(SceneObject& scenery);

  WeaponSound _ricochet;
  Handle<SpriteRenderer> sprite;
};

class GunWeapon final : public Bullet {
 public:
  GunWeapon() : Bullet(WeaponSound::GunShot) {}
};

class SoldierWeapon final : public Bullet {
 public:
  SoldierWeapon() : Bullet(WeaponSound::CannonShot) {}

  void Reset() override;

  int jumpCount = 0;  // the bounces it has left
};

}  // namespace tarnwick
