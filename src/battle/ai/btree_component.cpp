/*
 * Keeps a monster's state machine and its optional behaviour tree. Tree tasks and the states
 * themselves ask for changes of state, and the tree learns of a state's end by comparing the
 * recorded state with the one it asked for.
 */
#include "battle/ai/btree_component.h"

#include "battle/ai/monster_states.h"
#include "engine/behavior/behavior_tree.h"
#include "shell/res_define.h"
#include "shell/res_manager.h"

namespace tarnwick {

void BTreeComponent::Init(const std::string& btreeName, Handle<CommonEntityObject> entity) {
  _entityObject = entity;
  // Made before the name is looked at, so a monster with no tree, or whose tree isn't found, still
  // has its states.
  InitAIStateMatchine();
  if (btreeName.empty()) return;
  const auto asset = ResManager::Ins().LoadAsset<BehaviorTreeAsset>(ResPathDefine::BTREE_PREFIX + btreeName);
  if (!asset) return LogInfo("name = Combat_" + btreeName + " 未找到，请检查资源！");
  _tree = Host().GetOrAdd<BehaviorTree>();
  _tree->SetAsset(asset);
  _tree->restartWhenComplete = true;
  // Holds the tree at its WaitingStart task until SetStart(true).
  _tree->SetVariable("IsStart", false);
  _tree->SetVariable("BTreeObj", ObjectHandle(Host()));
}

void BTreeComponent::InitAIStateMatchine() {
  Machine.emplace(_entityObject, SameState::Ignore);
  Machine->AddNode<AppearaState>();
  Machine->AddNode<IdleState>();
  Machine->AddNode<MoveState>();
  Machine->AddNode<SkillState>();
  Machine->AddNode<DeadState>();
  Machine->AddNode<DelayState>();
  Machine->AddNode<ParalysisState>();
  // Matches the initial value of _state, which isn't set here.
  Machine->Run<IdleState>();
}

void BTreeComponent::SetStart(bool isStart) {
  if (!_tree) return;
  _tree->Restart();
  _tree->SetVariable("IsStart", isStart);
}

void BTreeComponent::ChageState(RoleStateType stateType) {
  if (IsIn(RoleStateType::Dead) || !Machine) return;
  // Recorded before the change, because a state's OnEnter may ask for another state at once, as
  // AppearaState does. Recording it afterwards would overwrite the newer state.
  _state = stateType;
  switch (stateType) {
    case RoleStateType::Appeara: return Machine->ChangeState<AppearaState>();
    case RoleStateType::Idle: return Machine->ChangeState<IdleState>();
    case RoleStateType::Move: return Machine->ChangeState<MoveState>();
    case RoleStateType::Skill: return Machine->ChangeState<SkillState>();
    case RoleStateType::Dead: return Machine->ChangeState<DeadState>();
    case RoleStateType::Delay: return Machine->ChangeState<DelayState>();
    case RoleStateType::Paralysis: return Machine->ChangeState<ParalysisState>();
  }
}

void BTreeComponent::OnDestroy() {
  if (_tree) _tree->Destroy();
}

}  // namespace tarnwick
