#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class StateMachine;

// One state of a StateMachine, which owns it and knows it by its class.
class StateNode : public Object {
 public:
  // Runs when the node is added.
  virtual void OnCreate(StateMachine&) {}
  virtual void OnEnter() {}
  virtual void OnUpdate() {}
  virtual void OnExit() {}

 protected:
  StateMachine& Machine() const { return *_machine; }

 private:
  friend class StateMachine;

  StateMachine* _machine = nullptr;
  std::string _name;
};

// What a machine does when it is told to change to the state that it is in.
enum class SameState { Reenter, Ignore };

// Keeps one of its nodes current. A change is complete when the call returns, and a node may ask for another
// from any of its steps; the new node is current before it is entered.
class StateMachine : public Object {
 public:
  explicit StateMachine(Handle<Object> owner = {}, SameState sameState = SameState::Reenter)
      : _owner(owner), _sameState(sameState) {}

  // Empty unless the owner lives and is a T.
  template <class T>
  Handle<T> Owner() const {
    return _owner.As<T>();
  }

  template <class Node, class... Args>
  Node& AddNode(Args&&... args) {
    return static_cast<Node&>(Adopt(MakeOwned<Node>(std::forward<Args>(args)...)));
  }

  // A node that was never added is a logged error and changes nothing.
  template <class Node>
  void ChangeState() {
    ChangeTo(typeid(Node));
  }
  // Enters the first node.
  template <class Node>
  void Run() {
    ChangeState<Node>();
  }
  void Update();

  template <class Node>
  bool IsIn() const {
    return _current && typeid(*_current) == typeid(Node);
  }
  // The current node's class name; empty before Run.
  std::string CurrentNode() const { return _current ? _current->_name : ""; }

  // Values that the nodes hand to each other. Reading throws for a missing key or another type.
  void SetBlackboardValue(const std::string& key, std::any value) { _blackboard[key] = std::move(value); }
  template <class T>
  T GetBlackboardValue(const std::string& key) const {
    return std::any_cast<T>(_blackboard.at(key));
  }

 private:
  StateNode& Adopt(Owned<StateNode> node);
  StateNode* Find(const std::type_info& type) const;
  void ChangeTo(const std::type_info& type);

  Handle<Object> _owner;
  SameState _sameState;
  std::vector<Owned<StateNode>> _nodes;
  StateNode* _current = nullptr;
  bool _mustExit = false;
  std::map<std::string, std::any> _blackboard;
};

}  // namespace engine
