/*
 * Keeps the named states of a machine and passes enter, update and exit on to the current one. As
 * a machine is itself a state, one update of the outermost travels down through the nested
 * machines.
 */
#include "framework/library/hfsm.h"

namespace tarnwick::fsm {

StateMachine::StateMachine(IContext* context, std::string name, IState* defaultState)
    : BaseFsmState(std::move(name)), Context(context), _curState(defaultState), _defaultState(defaultState) {
  // Both pointers are already set, so false suffices here; a null default is simply not added.
  AddState(defaultState, false);
}

IState* StateMachine::GetStateWithTag(const std::string& tag) const {
  for (const auto& [name, state] : _states) {
    if (state->Tag == tag) return state;
  }
  return nullptr;
}

void StateMachine::AddState(IState* state, bool isDefault) {
  if (!state) return;
  // A state whose name is empty or already taken is not stored and gets no parent from this call.
  if (!state->Name().empty() && _states.emplace(state->Name(), state).second) state->SetStateMachine(this);
  if (isDefault) _curState = _defaultState = state;
}

void StateMachine::RemoveState(IState& state) {
  _states.erase(state.Name());
  const bool wasCurrent = _curState == &state;
  // The first remaining state takes over, without being entered.
  if (wasCurrent) _curState = _states.empty() ? nullptr : _states.begin()->second;
  // Removing the default while another state is current makes that current state the default.
  if (_defaultState == &state || (!_defaultState && !wasCurrent)) _defaultState = _curState;
}

void StateMachine::SetCurState(IState* state) {
  // Null is ignored, so a current state cannot be lost this way.
  if (state) _curState = state;
}

void StateMachine::Clear() {
  _states.clear();
  _curState = _defaultState = nullptr;
}

void StateMachine::StartMachine() {
  // The outermost machine is not entered by a parent, so its updates stay idle until this is set.
  _isWork = true;
  if (_curState) _curState->Enter(nullptr);
}

void StateMachine::OnEnter(IState* prev) {
  if (_curState) _curState->Enter(prev);
}

void StateMachine::OnUpdate(float deltaTime) {
  if (_curState) _curState->Update(deltaTime);
}

void StateMachine::OnExit(IState* next) {
  if (_curState) _curState->Exit(next);
}

}  // namespace tarnwick::fsm
