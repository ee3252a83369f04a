#pragma once

#include <string_view>

#include "engine/behavior/behavior_tree_asset.h"

namespace engine {

// Runs a behaviour tree for its object: one pass in each frame's update, and at no other time. A pass goes on
// until a task answers Running or the root has its answer. Disabling breaks off the running tasks, and
// enabling starts again from the root.
class BehaviorTree : public Component {
 public:
  // Whether a tree that has completed starts over in the next frame.
  bool restartWhenComplete = false;

  // Builds fresh tasks and gives the variables their first values.
  void SetAsset(AssetPtr<BehaviorTreeAsset> asset);
  // Breaks off the running tasks; the next pass begins at the root. Safe from inside a task.
  void Restart();

  // Both throw ContentError unless the asset declares the variable with that type.
  void SetVariable(std::string_view name, const TreeValue& value);
  template <class T>
  T Variable(std::string_view name) {
    return std::get<T>(Declared(name, T()));
  }

  void Describe(Fields& fields) override;
  void OnWake() override;
  void OnUpdate() override;
  void OnDisable() override { Restart(); }

 private:
  TreeValue& Declared(std::string_view name, const TreeValue& like);

  AssetPtr<BehaviorTreeAsset> _asset;
  Owned<BehaviorTask> _root;
  TreeVariables _variables;
  bool _complete = false;
};

}  // namespace engine
