/*
 * Runs a task's hooks in order, checking _running after OnStart and OnUpdate because a hook may
 * stop its own task.
 */
#include "engine/behavior/behavior_task.h"

#include "engine/behavior/behavior_tree.h"

namespace engine {

SceneObject& BehaviorTask::Host() const { return _tree->Host(); }

TaskStatus BehaviorTask::Run() {
  if (!std::exchange(_running, true)) OnStart();
  if (!_running) return TaskStatus::Inactive;
  const TaskStatus status = OnUpdate();
  if (!_running) return TaskStatus::Inactive;
  if (status != TaskStatus::Running) Stop();
  return status;
}

void BehaviorTask::Stop() {
  // Cleared first, so a Stop from inside OnEnd does nothing.
  if (std::exchange(_running, false)) OnEnd();
}

}  // namespace engine
