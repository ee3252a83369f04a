#pragma once

#include <vector>

#include "battle/grid/grid.h"
#include "battle/view/common_entity_object.h"
#include "engine/core/state_machine.h"

namespace engine {
class CircleCollider;
}

namespace tarnwick {

class EquipEntity;

// A piece on the car. Every frame it picks its target and turns to it; its skill does the shooting.
class EquipEntityObject final : public CommonEntityObject {
 public:
  using Monsters = std::vector<Handle<MonsterEntityObject>>;

  void Init() override;
  void SetParentEntityObject(Handle<CommonEntityObject> car) { _playerEntityObject = car; }
  // Also dresses the piece for its merge level.
  void SetEquipItem(PlacedEquip equipItem);
  void ChangeState(RoleStateType stateType) override;

  EquipEntity* GetEntity() const;
  const PlacedEquip& GetEquipItem() const { return _equipItem; }
  // Its kind, one of cfg::EquipType.
  int WeaponID() const { return _equipItem.weaponMerge->Weaponid; }
  int MergeLevel() const { return _equipItem.weaponMerge->ID % 10; }

  // The best `count` monsters in range. Rockets, cannon and flying shields have rules of their own, and get
  // one.
  Monsters GetEnemyList(int count);
  // The candidate with the most others within a blast of it.
  Handle<MonsterEntityObject> GetRocketClusterTarget(const Monsters& candidates) const;

  int iId = 0;
  ObjectHandle FirePoint;
  // The FirePoint, or the piece itself where its template lacks one, which Init reports.
  ObjectHandle ShotStart() const { return FirePoint ? FirePoint : ObjectHandle(Host()); }
  Handle<CircleCollider> AttackRangeColl;
  bool isFindTarget = false;
  ObjectHandle targetTrans;     // the target's BeatenPoint
  bool CanChangeTarget = true;  // a skill clears it to hold on to its target
  // When a support piece last gave shield, fuel and oil.
  double currShieldTime = 0;
  double currHPTime = 0;
  double currOilHPTime = 0;

 private:
  void OnUpdate() override;
  void Aim();
  // The one monster this piece would fire at now, by its weapon's rule; empty when none is in range.
  Handle<MonsterEntityObject> ChooseTarget();
  // Rockets, cannon and flying shields, which choose from the whole ordered list.
  bool HasOwnTargetRule() const;

  PlacedEquip _equipItem;
  Handle<CommonEntityObject> _playerEntityObject;
  Monsters enemyEOList;
  std::optional<Vec2> _aim;  // where the aim bone was last put, in the skeleton's own space
  StateMachine _machine{this, SameState::Ignore};
};

}  // namespace tarnwick
