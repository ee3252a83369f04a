#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "framework/library/fsm_state.h"

namespace tarnwick::fsm {

// Marks the object that a machine works on.
struct IContext {
  virtual ~IContext() = default;
};

// A state made of states. The owner updates the outermost machine; a nested one tests its own transitions
// first and resumes, when entered again, in the state that it was left in.
class StateMachine : public BaseFsmState {
 public:
  StateMachine(IContext* context, std::string name, IState* defaultState);

  IState* CurState() const { return _curState; }
  IState* DefaultState() const { return _defaultState; }
  const engine::OrderedMap<std::string, IState*>& States() const { return _states; }
  IState* GetStateWithName(const std::string& name) const { return _states.GetOr(name); }
  IState* GetStateWithTag(const std::string& tag) const;

  // These change the current state without exiting or entering any.
  void AddState(IState* state, bool isDefault);
  void RemoveState(IState& state);
  void SetCurState(IState* state);
  void Clear();

  void StartMachine();
  void StopMachine() { _isWork = false; }

  IContext* Context;

 protected:
  void OnInit() override {}
  void OnEnter(IState* prev) override;
  void OnUpdate(float deltaTime) override;
  void OnExit(IState* next) override;
  void OnTransition(ITransition&) override {}

 private:
  IState* _curState;
  IState* _defaultState;
  engine::OrderedMap<std::string, IState*> _states;
};

using HFSM = StateMachine;

}  // namespace tarnwick::fsm
