#pragma once

#include <string>
#include <utility>
#include <vector>

// A polled state machine whose machines are states themselves, and so nest. Nothing here owns anything: keep
// the states, transitions and machines side by side as members of the object that they work on.
namespace tarnwick::fsm {

class BaseFsmState;
class StateMachine;
class Transition;
using IState = BaseFsmState;
using IStateMachine = StateMachine;
using ITransition = Transition;

// A way from one state to another. It is taken once OnCheck and then OnCompleteCallBack both agree.
class Transition {
 public:
  Transition(std::string name, IState* from, IState* to) : _from(from), _to(to), _name(std::move(name)) {}
  virtual ~Transition() = default;

  const std::string& Name() const { return _name; }
  IState* FromState() const { return _from; }
  IState* ToState() const { return _to; }

  void Init();
  virtual bool OnCheck() { return true; }
  virtual bool OnCompleteCallBack() { return true; }

 protected:
  virtual void OnInit() = 0;

 private:
  IState* _from;
  IState* _to;
  std::string _name;
  bool _isInit = false;
};

// A state with its outgoing transitions, of which each update tests one; they take turns.
class BaseFsmState {
 public:
  explicit BaseFsmState(std::string name) : _name(std::move(name)) {}
  virtual ~BaseFsmState() = default;

  const std::string& Name() const { return _name; }
  // The seconds since the state was entered.
  float Timer() const { return _timer; }
  IStateMachine* Parent() const { return _parent; }
  IState* PreState() const { return _preState; }
  IState* NextState() const { return _nextState; }
  const std::vector<ITransition*>& Transitions() const { return _transitions; }

  void AddTransition(ITransition& transition);
  void SetStateMachine(IStateMachine* stateMachine);
  void Enter(IState* prev);
  void Exit(IState* next);
  void Update(float deltaTime);

  std::string Tag;

 protected:
  virtual void OnInit() = 0;
  virtual void OnEnter(IState* prev) = 0;
  virtual void OnUpdate(float deltaTime) = 0;
  virtual void OnExit(IState* next) = 0;
  virtual void OnTransition(ITransition& transition) = 0;

  bool _isWork = false;

 private:
  void Reset(bool isWork, IState* prev, IState* next);
  void Perform(ITransition& transition);

  std::string _name;
  float _timer = 0;
  size_t _index = 0;
  IStateMachine* _parent = nullptr;
  std::vector<ITransition*> _transitions;
  ITransition* _workingTransition = nullptr;
  IState* _preState = nullptr;
  IState* _nextState = nullptr;
};

}  // namespace tarnwick::fsm
