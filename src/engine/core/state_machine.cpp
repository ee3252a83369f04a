#include "engine/core/state_machine.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace engine {

void StateMachine::Update() {
  if (_current) _current->OnUpdate();
}

StateNode& StateMachine::Adopt(Owned<StateNode> node) {
  StateNode& added = *_nodes.emplace_back(std::move(node));
  added._machine = this;
  added._name = TypeName(typeid(added));
  added.OnCreate(*this);
  return added;
}

StateNode* StateMachine::Find(const std::type_info& type) const {
  for (const auto& node : _nodes) {
    const StateNode& each = *node;
    if (typeid(each) == type) return node.get();
  }
  return nullptr;
}

void StateMachine::ChangeTo(const std::type_info& type) {
  StateNode* const next = Find(type);
  if (!next) return LogError("the state machine has no node " + TypeName(type));
  if (next == _current && _sameState == SameState::Ignore) return;
  // An exit step may itself change the state, and the node that this enters is owed an exit too.
  while (std::exchange(_mustExit, false)) _current->OnExit();
  _current = next;
  _mustExit = true;
  next->OnEnter();
}

}  // namespace engine
