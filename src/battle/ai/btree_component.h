#pragma once

#include <optional>
#include <string>

#include "battle/entity/battle_types.h"
#include "engine/core/state_machine.h"
#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace engine {
class BehaviorTree;
}

namespace tarnwick {

class CommonEntityObject;

// A monster's mind for one life: a behaviour tree that decides, and a state machine that acts.
class BTreeComponent : public Component {
 public:
  // With no name there is no tree, and only outside code changes the state.
  void Init(const std::string& btreeName, Handle<CommonEntityObject> entity);
  // Starts the tree over, and lets it act or holds it back.
  void SetStart(bool isStart);

  // Does nothing for the current state, before the states are made, or once the monster is dead.
  void ChageState(RoleStateType stateType);
  bool IsIn(RoleStateType stateType) const { return _state == stateType; }
  // Empty before the states are made.
  std::string GetCurrStateName() const { return Machine ? Machine->CurrentNode() : std::string(); }

  Handle<BehaviorTree> BTree() const { return _tree; }
  Handle<CommonEntityObject> EntityObject() const { return _entityObject; }

 private:
  void InitAIStateMatchine();
  void OnUpdate() override {
    if (Machine) Machine->Update();
  }
  void OnDestroy() override;

  Handle<BehaviorTree> _tree;
  Handle<CommonEntityObject> _entityObject;
  std::optional<StateMachine> Machine;
  RoleStateType _state = RoleStateType::Idle;
};

}  // namespace tarnwick
