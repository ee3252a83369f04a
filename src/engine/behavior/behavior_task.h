#pragma once

#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace engine {

class BehaviorTree;
class Fields;
class SceneObject;

enum class TaskStatus { Inactive, Failure, Success, Running };

// A node of a behaviour tree. It is started when the tree reaches it, updated in that pass and in every later
// one for as long as it answers Running, and ended when it answers otherwise or is broken off. Each tree has
// tasks of its own, whose fields keep their values when the tree starts over.
class BehaviorTask : public Object {
 public:
  // Neither is set in the constructor.
  BehaviorTree& Tree() const { return *_tree; }
  SceneObject& Host() const;

  // Lists the fields that a tree asset may set.
  virtual void Describe(Fields&) {}

  // For whatever holds the task. A task that is broken off from inside its own hooks answers Inactive.
  TaskStatus Run();
  void Stop();
  bool IsRunning() const { return _running; }

 protected:
  virtual void OnStart() {}
  virtual TaskStatus OnUpdate() = 0;
  virtual void OnEnd() {}

 private:
  friend class BehaviorTreeAsset;

  BehaviorTree* _tree = nullptr;
  bool _running = false;
};

// The two sorts of leaf: one does something, the other asks something.
class ActionTask : public BehaviorTask {};
class ConditionalTask : public BehaviorTask {};

struct TaskType {
  BehaviorTask* (*create)();
};

}  // namespace engine

// Lets tree assets name a task class. Put it in the class's .cpp.
#define REGISTER_TASK(Type) \
  REGISTER(::engine::TaskType, #Type, {[]() -> ::engine::BehaviorTask* { return new Type(); }})
