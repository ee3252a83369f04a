#pragma once

#include "battle/ai/role_state.h"
#include "battle/view/monster_entity_object.h"

namespace tarnwick {

// The states of a monster. Its tree picks them; each goes back to IdleState when its work is done.

class IdleState : public StateNode {};

// A state that paralysis can break off.
class StateBase : public RoleState<MonsterEntityObject> {
 public:
  void OnUpdate() override;
};

class AppearaState : public StateBase {
 public:
  void OnEnter() override;
};

class MoveState : public StateBase {
 public:
  void OnEnter() override;
  void OnExit() override;
};

// Starts the monster's skill, which ends the state when it is over.
class SkillState : public StateBase {
 public:
  void OnEnter() override;
};

// The rest between two attacks.
class DelayState : public StateBase {
 public:
  void OnEnter() override;
  void OnUpdate() override;

 private:
  float _timer = 0;
};

class ParalysisState : public StateBase {
 public:
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override { Role().SetParalysisState(false, nullptr); }

 private:
  float tiems = 0;
};

// Pays for the kill, plays the death and removes the monster. Nothing leaves this state.
class DeadState : public RoleState<MonsterEntityObject> {
 public:
  void OnEnter() override;
  void OnUpdate() override;

 private:
  void Remove();

  bool isCheckDead = false;
  double currentTime = 0;
};

}  // namespace tarnwick
