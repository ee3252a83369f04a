/*
 * Runs the asset's tasks once in each update and remembers whether the root has answered. The
 * variables are a copy of the asset's, so changes stay with this tree.
 */
#include "engine/behavior/behavior_tree.h"

#include <fmt/format.h>

#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(BehaviorTree);

void BehaviorTree::SetAsset(AssetPtr<BehaviorTreeAsset> asset) {
  // The old tasks end here, while they and their variables still exist.
  Restart();
  _asset = std::move(asset);
  _root = _asset ? _asset->BuildTasks(*this) : nullptr;
  _variables = _asset ? _asset->Variables() : TreeVariables();
}

void BehaviorTree::Restart() {
  _complete = false;
  if (_root) _root->Stop();
}

void BehaviorTree::SetVariable(std::string_view name, const TreeValue& value) {
  Declared(name, value) = value;
}

TreeValue& BehaviorTree::Declared(std::string_view name, const TreeValue& like) {
  const auto found = _variables.find(name);
  if (found == _variables.end() || found->second.index() != like.index()) {
    throw ContentError(
        fmt::format("the tree of {} has no variable \"{}\" of that type", Host().Path(), name));
  }
  return found->second;
}

void BehaviorTree::Describe(Fields& fields) {
  fields("tree", _asset);
  fields("restartWhenComplete", restartWhenComplete);
}

void BehaviorTree::OnWake() {
  // A tree that was built before waking keeps its tasks and variables.
  if (!_root) SetAsset(_asset);
}

void BehaviorTree::OnUpdate() {
  if (!_root || (_complete && !restartWhenComplete)) return;
  const TaskStatus status = _root->Run();
  // Inactive, the answer after a Restart from inside a task, leaves this false, so the next frame
  // starts over.
  _complete = status == TaskStatus::Success || status == TaskStatus::Failure;
}

}  // namespace engine
