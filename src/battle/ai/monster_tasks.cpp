/*
 * Gives a monster's behaviour tree its tasks. The actions ask BTreeComponent for a state when they
 * are entered and report Running until the monster is in another one, so the state machine decides
 * when they end. The conditions read the monster or the battle: some hold the tree with Running
 * until something is ready, others answer at once with Success or Failure.
 */
#include "battle/ai/btree_component.h"
#include "battle/entity/entity.h"
#include "battle/view/common_entity_object.h"
#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "engine/behavior/behavior_task.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/scene/fields.h"

namespace tarnwick {
namespace {

using enum TaskStatus;

// A task of a monster's tree. Tasks do no work themselves: they ask for a state and report whether it still
// runs.
template <class Task>
class MonsterTask : public Task {
 protected:
  virtual void OnEnter() {}
  virtual TaskStatus OnTick() = 0;
  virtual void OnLeave() {}

  BTreeComponent& BTreeCom() const { return *_mind; }
  // Good only once OnStart has found the mind, so tasks may use these from OnEnter on but not in a
  // constructor.
  CommonEntityObject& Role() const { return *_mind->EntityObject(); }
  bool IsDead() const { return Role().entity()->IsDead; }

 private:
  void OnStart() final {
    // Looked up at the first start and kept for later ones. OnStart is final so that a task can't
    // skip this; tasks override OnEnter instead.
    if (!_mind) _mind = this->Host().template Get<BTreeComponent>();
    OnEnter();
  }
  TaskStatus OnUpdate() final { return OnTick(); }
  void OnEnd() final { OnLeave(); }

  Handle<BTreeComponent> _mind;
};

using ActionBase = MonsterTask<ActionTask>;
using ConditionalBase = MonsterTask<ConditionalTask>;

// Puts a living monster into a state and runs for as long as that lasts.
template <RoleStateType State>
class StateAction : public ActionBase {
 protected:
  void OnEnter() override {
    // For a dead monster nothing is asked for, and OnTick gives Success since the monster isn't in
    // this state.
    if (!IsDead()) BTreeCom().ChageState(State);
  }
  TaskStatus OnTick() override { return BTreeCom().IsIn(State) ? Running : Success; }
};

using MoveToTarget = StateAction<RoleStateType::Move>;
using DelayAction = StateAction<RoleStateType::Delay>;
using ParalysisTree = StateAction<RoleStateType::Paralysis>;

class CastSkillAction : public StateAction<RoleStateType::Skill> {
 public:
  void Describe(Fields& fields) override { fields("SkillId", SkillId); }

 private:
  void OnEnter() override {
    // The name must be set first, because entering the skill state starts the skill at once.
    Role().SetSkillName(SkillId);
    StateAction::OnEnter();
  }

  std::string SkillId = "attack";
};

// The entrance, the first time only.
class ApperaAnimator : public StateAction<RoleStateType::Appeara> {
  void OnEnter() override {
    // After the first time no state is asked for, so OnTick finds the monster in another state and
    // succeeds at once. The flag becomes true when the first run ends.
    if (!isFisrt) StateAction::OnEnter();
  }
  void OnLeave() override { isFisrt = true; }

  bool isFisrt = false;
};

class WaitingStart : public ConditionalBase {
  TaskStatus OnTick() override { return Tree().Variable<bool>("IsStart") ? Success : Running; }
};

class CheckEntityInitDone : public ConditionalBase {
  // A monster whose entity hasn't been set yet also counts as not ready.
  TaskStatus OnTick() override { return Role().entity() && Role().entity()->IsActive ? Success : Running; }
};

class CheckGameOver : public ConditionalBase {
  // Success means that no game is running, which is also the case before one starts.
  TaskStatus OnTick() override { return CurrentBattle().GetGameStart() ? Failure : Success; }
};

class CheckDead : public ConditionalBase {
  TaskStatus OnTick() override { return IsDead() ? Success : Failure; }
};

class CheckParalysis : public ConditionalBase {
  TaskStatus OnTick() override { return Role().GetParalysisState() ? Success : Failure; }
};

// Fails until it is ticked three seconds after being entered, and succeeds ever after.
template <class Base>
class AttackWarmUp : public Base {
  static constexpr double kWarmUp = 3;

  void OnEnter() override { curretTime = Time::Now(); }
  TaskStatus OnTick() override {
    // Strictly more than three seconds: entered at 10, it fails at 13 and succeeds at 13.1. The
    // flag then stays set, even though a later OnEnter moves the start time.
    isCanAttack |= Time::Now() - curretTime > kWarmUp;
    return isCanAttack ? Success : Failure;
  }

  bool isCanAttack = false;
  double curretTime = 0;
};

using CheckIsCanAttack = AttackWarmUp<ConditionalBase>;
using SearchAttackTarget = AttackWarmUp<ActionBase>;

}  // namespace

REGISTER_TASK(ApperaAnimator);
REGISTER_TASK(CastSkillAction);
REGISTER_TASK(CheckDead);
REGISTER_TASK(CheckEntityInitDone);
REGISTER_TASK(CheckGameOver);
REGISTER_TASK(CheckIsCanAttack);
REGISTER_TASK(CheckParalysis);
REGISTER_TASK(DelayAction);
REGISTER_TASK(MoveToTarget);
REGISTER_TASK(ParalysisTree);
REGISTER_TASK(SearchAttackTarget);
REGISTER_TASK(WaitingStart);

}  // namespace tarnwick
