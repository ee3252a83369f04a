#pragma once

#include <vector>

#include "battle/weapon/projectile.h"

namespace engine {
class SpriteRenderer;
class WorldSkeleton;
}  // namespace engine

namespace tarnwick {

// A projectile that ends in a blast. Its explosion's event does the damage, and the explosion's end recycles
// it.
class ExplodingProjectile : public StraightProjectile {
 public:
  void Init(Handle<CommonEntityObject> entityObject, Handle<SkillInfo> skill,
            const CreateItemData& data) override;
  void Describe(Fields& fields) override;

  bool HasExploded() const { return isBoom; }

 protected:
  ExplodingProjectile() : StraightProjectile(kTimeLimit) {}

  void Explode();
  // Hits them in order, up to the first that is no enemy.
  virtual void AttackAll(const std::vector<Handle<Collider>>& colliders);

  ObjectHandle body;  // what shows in flight
  Handle<WorldSkeleton> anim;
  float radius = 0;

 private:
  static constexpr float kTimeLimit = 6;

  bool IsFlying() const override { return !isBoom; }
  void OnDisable() override;
  void SwitchSkeleton(bool isOn);
  void BoomAttack();

  bool isBoom = false;
};

// One with a plain picture, that is meant to explode at its target.
class Shell : public ExplodingProjectile {
 protected:
  static constexpr float animOrdinaryScale = 2;

  void InitData(SpritePtr picture, float explosionScale);
  bool HasArrived() const { return HasReachedExplosionPoint() || HasPassedTargetPoint(); }

 private:
  bool HasReachedExplosionPoint() const { return Length(OffsetToTarget()) <= explodeDistance; }
  bool HasPassedTargetPoint() const { return glm::dot(OffsetToTarget(), direction) <= 0; }

  float explodeDistance = 0;
};

}  // namespace tarnwick
