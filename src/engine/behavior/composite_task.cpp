#include "engine/behavior/composite_task.h"

namespace engine {
namespace {

// Goes on while its children succeed.
struct Sequence : CompositeTask {
  Sequence() : CompositeTask(TaskStatus::Success, Resume::AtRunningChild) {}
};

// Goes on while its children fail.
struct Selector : CompositeTask {
  Selector() : CompositeTask(TaskStatus::Failure, Resume::AtRunningChild) {}
};

// A selector that tries its earlier children again in every pass. One that no longer fails breaks off the
// child that was running.
struct ReactiveSelector : CompositeTask {
  ReactiveSelector() : CompositeTask(TaskStatus::Failure, Resume::AtFirstChild) {}
};

}  // namespace

REGISTER_TASK(Sequence);
REGISTER_TASK(Selector);
REGISTER_TASK(ReactiveSelector);

TaskStatus CompositeTask::OnUpdate() {
  for (size_t i = _resume == Resume::AtFirstChild ? 0 : _current; i < _children.size() && IsRunning(); ++i) {
    const TaskStatus status = _children[i]->Run();
    if (status == _goOn) continue;
    const size_t former = std::exchange(_current, i);
    if (former != i) _children[former]->Stop();
    return status;
  }
  return _goOn;
}

void CompositeTask::OnEnd() {
  for (const auto& child : _children) child->Stop();
}

}  // namespace engine
