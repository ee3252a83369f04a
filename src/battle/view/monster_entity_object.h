#pragma once

#include "battle/view/common_entity_object.h"
#include "config/monster_tables.h"

namespace tarnwick {

class HealthBar;

// A monster in the scene. The object is pooled, so one of these lives many lives, each with a new entity.
class MonsterEntityObject final : public CommonEntityObject {
 public:
  // Monsters play everything on this track but their rest between attacks.
  static constexpr int kTrack = 5;

  // A life begins with Init, then InitData once the entity is bound, then StartAI.
  void Init() override;
  using CommonEntityObject::InitData;
  void InitData();
  void StartAI();
  // Forgets all that belongs to the life that has ended.
  void EndLife();

  bool IsAlive() const;
  const cfg::monster::Monster& Row() const;

  void RefreshHealthBar(float damage) override;
  ObjectHandle GetHealthBarNode() const override;
  void SetColliderOpen(bool open);
  Handle<WorldSkeleton> GetCatchFireEffectSkeletonAnimation() const {
    return _catchFireEffectSkeletonAnimation;
  }

  // Buffs from the car. One that the monster already has is not added again.
  void AddBuff(int buffId);
  void AddIndependentBuff(int buffId);

  // A monster that has got past the car is removed, but never in the middle of an attack.
  bool IsInSkillState() const;
  void RequestRemoveAfterCurrentAttack();
  bool TryRemoveIfPendingAndAttackFinished();
  void RemovePendingMonster();

  // While a boss is out the car stands still, so flyers that are out of reach come after it.
  bool IsAliveFlyingMinion() const;
  bool ShouldChasePlayerInBossPhase(float playerPositionX) const;
  void ForceMoveToPlayer(Handle<CommonEntityObject> playerEntityObject);

  bool isBoss = false;
  ObjectHandle BeatenPoint;  // where shots aim and hits show
  // The BeatenPoint, or the monster itself where its template lacks one, which Init reports.
  ObjectHandle HitPoint() const;
  bool IsFlyingShieldDamageAdd = false;
  bool IsFlyingShieldCirRateAdd = false;

 private:
  void OnUpdate() override;
  void Flinch() override;
  void SetAttackDistance();

  Handle<HealthBar> _healthBar;
  Handle<WorldSkeleton> _catchFireEffectSkeletonAnimation;
  bool _isPendingRemove = false;
  bool _isRemovingPending = false;
  ObjectHandle Physics;
};

}  // namespace tarnwick
