#pragma once

#include "battle/weapon/projectile.h"

namespace engine {
class RigidBody;
class SpriteRenderer;
}  // namespace engine

namespace tarnwick {

// A pitched ball. It is never aimed: it bounces down the road, through whatever stands there.
class PitchingMachineWeapon final : public Projectile {
 public:
  void Init(Handle<CommonEntityObject> entityObject, Handle<SkillInfo> skill,
            const CreateItemData& data) override;
  void Describe(Fields& fields) override;

  // How often it may touch the ground.
  int GetJumpCount() const;

  Handle<RigidBody> rb;

 private:
  void OnDisable() override { StopRoutines(this); }
  Routine DoMove(Vec2 impulse);

  Handle<SpriteRenderer> sprite;
};

}  // namespace tarnwick
