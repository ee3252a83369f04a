/*
 * Turns a tree's JSON into variables and tasks. The constructor reads the variables and builds the
 * tasks once as a trial; after that, each BehaviorTree has Build make a fresh set from the kept
 * JSON.
 */
#include "engine/behavior/behavior_tree_asset.h"

#include <fmt/format.h>

#include "engine/behavior/composite_task.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

// The JSON value fixes the variable's type: 5 becomes a float, and null or an object becomes a
// default object handle.
TreeValue ReadVariable(const Json& json) {
  if (json.IsNull() || json.IsObject()) return ObjectHandle();
  if (json.IsBool()) return json.Bool();
  if (json.IsNumber()) return json.Float();
  return json.String();
}

}  // namespace

REGISTER_ASSET(BehaviorTreeAsset, "BTree/");

AssetPtr<BehaviorTreeAsset> BehaviorTreeAsset::Load(const std::string& path) {
  return std::make_shared<BehaviorTreeAsset>(Assets().ReadJson(path), path);
}

BehaviorTreeAsset::BehaviorTreeAsset(const Json& json, const std::string& name) : _root(json["root"]) {
  try {
    for (const Json& variable : json["variables"].Items())
      _variables[variable.Key()] = ReadVariable(variable);
    // There is no tree yet, so creating a task and reading its fields must not touch Tree() or
    // Host().
    Build(_root, nullptr);  // so that every mistake shows now
  } catch (const ContentError& error) {
    throw ContentError(fmt::format("{}: {}", name, error.what()));
  }
}

Owned<BehaviorTask> BehaviorTreeAsset::Build(const Json& node, BehaviorTree* tree) {
  const bool hasBody = node.IsObject() && node.Items().size() == 1;
  if (!hasBody && !node.IsString()) throw ContentError("a task is a name, alone or as the only key");
  // Both "Wait" and {"Wait": {...}} name the task Wait; only the second has a body.
  const std::string& name = hasBody ? node.Items().front().Key() : node.String();
  const TaskType* type = Registry<TaskType>::Find(name);
  if (!type) throw ContentError(fmt::format("there is no task \"{}\"", name));

  Owned<BehaviorTask> task(type->create());
  task->_tree = tree;
  if (auto* composite = dynamic_cast<CompositeTask*>(task.get())) {
    if (!node[name].IsArray()) throw ContentError(name + " needs a list of tasks");
    for (const Json& child : node[name].Items()) composite->AddChild(Build(child, tree));
  } else if (hasBody) {
    Fields::Read(node[name], *task);
  }
  return task;
}

}  // namespace engine
