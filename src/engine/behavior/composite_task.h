#pragma once

#include <vector>

#include "engine/behavior/behavior_task.h"

namespace engine {

// Runs its children in order for as long as they give one answer, and answers as the last that ran.
class CompositeTask : public BehaviorTask {
 public:
  void AddChild(Owned<BehaviorTask> child) { _children.push_back(std::move(child)); }

 protected:
  enum class Resume { AtRunningChild, AtFirstChild };

  CompositeTask(TaskStatus goOn, Resume resume) : _goOn(goOn), _resume(resume) {}

 private:
  void OnStart() override { _current = 0; }
  TaskStatus OnUpdate() override;
  void OnEnd() override;

  TaskStatus _goOn;
  Resume _resume;
  std::vector<Owned<BehaviorTask>> _children;
  size_t _current = 0;
};

}  // namespace engine
