/*
 * Runs a state's life: entering resets it, each update polls one transition, and a transition that
 * agrees moves the parent machine on. Updates do nothing until Enter has set _isWork.
 */
#include "framework/library/fsm_state.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/library/hfsm.h"

namespace tarnwick::fsm {
namespace {

std::string NameOf(const IState* state) { return state ? state->Name() : ""; }

}  // namespace

// A transition shared by several states is still initialised once.
void Transition::Init() {
  if (_isInit) return;
  OnInit();
  _isInit = true;
}

void BaseFsmState::AddTransition(ITransition& transition) {
  // Duplicates are recognised by address, not by name.
  if (std::ranges::count(_transitions, &transition) > 0) return;
  _transitions.push_back(&transition);
  transition.Init();
}

void BaseFsmState::SetStateMachine(IStateMachine* stateMachine) {
  // Set before OnInit, so that the hook can already use Parent().
  _parent = stateMachine;
  OnInit();
}

void BaseFsmState::Enter(IState* prev) {
  // Precedes OnEnter, which thus sees a zero timer and the new PreState.
  Reset(true, prev, nullptr);
  OnEnter(prev);
}

void BaseFsmState::Exit(IState* next) {
  Reset(false, nullptr, next);
  OnExit(next);
}

void BaseFsmState::Update(float deltaTime) {
  if (!_isWork) return;
  _timer += deltaTime;
  if (_workingTransition && _workingTransition->OnCheck()) {
    // If the callback declines, the same transition is tested again next update, and OnUpdate is
    // skipped meanwhile.
    if (_workingTransition->OnCompleteCallBack()) Perform(*_workingTransition);
    return;
  }
  if (!_transitions.empty()) {
    // With three transitions the index runs 0, 1, 2, 0. The one picked here is tested in the next
    // update.
    _index = (_index + 1) % _transitions.size();
    _workingTransition = _transitions[_index];
  }
  OnUpdate(deltaTime);
}

void BaseFsmState::Reset(bool isWork, IState* prev, IState* next) {
  _timer = 0;
  _index = 0;
  _isWork = isWork;
  _preState = prev;
  _nextState = next;
}

void BaseFsmState::Perform(ITransition& transition) {
  if (!_parent || !_parent->CurState()) return;
  // Exit must come before SetCurState, because CurState() names the new state afterwards.
  _parent->CurState()->Exit(transition.ToState());
  _parent->SetCurState(transition.ToState());
  _parent->CurState()->Enter(transition.FromState());
  engine::LogInfo("FSM:" + NameOf(transition.FromState()) + " -> " + NameOf(transition.ToState()));
  OnTransition(transition);
}

}  // namespace tarnwick::fsm
