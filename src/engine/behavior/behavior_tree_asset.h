#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/assets/assets.h"
#include "engine/behavior/behavior_task.h"
#include "engine/scene/scene_object.h"

namespace engine {

using TreeValue = std::variant<bool, float, std::string, ObjectHandle>;
using TreeVariables = std::map<std::string, TreeValue, std::less<>>;

// The description of a behaviour tree (docs/content.md), from which each BehaviorTree builds its own tasks.
class BehaviorTreeAsset : public Asset {
 public:
  static AssetPtr<BehaviorTreeAsset> Load(const std::string& path);
  // Throws ContentError.
  BehaviorTreeAsset(const Json& json, const std::string& name);

  const TreeVariables& Variables() const { return _variables; }
  Owned<BehaviorTask> BuildTasks(BehaviorTree& tree) const { return Build(_root, &tree); }

 private:
  static Owned<BehaviorTask> Build(const Json& node, BehaviorTree* tree);

  TreeVariables _variables;
  Json _root;
};

}  // namespace engine
