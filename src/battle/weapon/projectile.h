#pragma once

#include <optional>

#include "battle/skill/weapon_base.h"
#include "engine/render/sprite.h"

namespace tarnwick {

class EquipEntity;
class EquipSkill;

// Whatever a piece takes from its bullet pool. One object makes many flights.
class Projectile : public WeaponBase {
 public:
  void Reset() override;
  // Also puts it on its starting point.
  void Init(Handle<CommonEntityObject> entityObject, Handle<SkillInfo> skill,
            const CreateItemData& data) override;
  void RecycleBullet();

  // Tells this flight from the object's earlier and later ones.
  int Flight() const { return _flight; }
  bool IsOnFlight(int flight) const { return IsActiveAndEnabled() && _flight == flight; }

  // Hits the collider's role if it is an enemy, and says whether it was.
  bool DoAttack(const Collider& collider);

  Handle<EquipEntityObject> equipEntityObject;

 protected:
  const EquipEntity& Stats() const;
  Handle<EquipSkill> Skill() const;
  // The picture of this kind of piece's shot at that merge level.
  SpritePtr ShotSprite(int mergeLevel) const;
  // Where its target is now. Nothing once that has been destroyed.
  std::optional<Vec2> TargetPoint() const;

 private:
  int _flight = 0;
  std::optional<Vec2> _splitTarget;  // a split shot's marker is reused at once, so it keeps the place instead
};

// A projectile that flies in a straight line until it hits or its time is up. Without a target it only ages.
class StraightProjectile : public Projectile {
 public:
  void Init(Handle<CommonEntityObject> entityObject, Handle<SkillInfo> skill,
            const CreateItemData& data) override;

 protected:
  explicit StraightProjectile(float timeLimit) : _timeLimit(timeLimit) {}

  // From where it is to its target. A shot whose target is already gone never moves, so any heading will do
  // for it: it faces the way the monsters come from.
  Vec2 OffsetToTarget() const;
  // It covers `heading` times its speed each second.
  void Aim(Vec2 heading);
  virtual float Speed() const { return speed; }
  virtual bool IsFlying() const { return true; }
  // After each frame's move.
  virtual void LookForHits() = 0;

 private:
  void OnUpdate() final;

  float _timeLimit;
  float speed = 0;
};

}  // namespace tarnwick
