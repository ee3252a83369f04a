#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/task.h"

namespace engine {

// What a routine waits for, with co_await. Made by the functions below.
class [[nodiscard]] Wait {
 public:
  enum class Kind { Frames, EndOfFrame, Seconds, RealSeconds, Condition };

  Wait(Kind kind, double amount, std::function<bool()> condition = {})
      : _kind(kind), _amount(amount), _condition(std::move(condition)) {}

  bool await_ready() const { return _kind == Kind::Condition && _condition(); }
  void await_suspend(std::coroutine_handle<> waiter) const;
  void await_resume() const {}

 private:
  Kind _kind;
  double _amount;
  std::function<bool()> _condition;
};

inline Wait NextFrame() { return {Wait::Kind::Frames, 1}; }
inline Wait WaitFrames(int count) { return {Wait::Kind::Frames, static_cast<double>(count)}; }
// After this frame is drawn; if that is now, after the next.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0}; }
inline Wait WaitSeconds(double seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait WaitRealSeconds(double seconds) { return {Wait::Kind::RealSeconds, seconds}; }
// Does not wait at all if the condition already holds; otherwise tests it once a frame.
inline Wait WaitUntil(std::function<bool()> condition) {
  return {Wait::Kind::Condition, 0, std::move(condition)};
}

// Refers to a started routine or a delayed call. Dropping it stops nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Handle<Object> run) : _run(run) {}

  bool IsRunning() const;
  // Stopped from inside, the routine still finishes its current step.
  void Stop() const;

 private:
  Handle<Object> _run;
};

inline Wait WaitFor(RoutineHandle routine) {
  return WaitUntil([routine] { return !routine.IsRunning(); });
}

// Runs the routine's first step now and the rest as its waits end, routines in the order they were started.
// It ends with its owner, but does not care whether the owner is active.
RoutineHandle StartRoutine(Handle<Object> owner, Routine routine);
// Stops the owner's routines and delayed calls.
void StopRoutines(Handle<Object> owner);

RoutineHandle CallAfter(double seconds, Action action);
RoutineHandle CallAfterReal(double seconds, Action action);

// Work that takes some frames and then succeeds or fails. Shared between whoever does it and whoever waits.
class Operation {
 public:
  virtual ~Operation() = default;

  bool IsDone() const { return _done; }
  bool Succeeded() const { return _done && _error.empty(); }
  const std::string& Error() const { return _error; }

  // Succeeds unless given an error.
  void Finish(std::string error = {}) {
    _done = true;
    _error = std::move(error);
  }

 private:
  bool _done = false;
  std::string _error;
};

inline Wait WaitFor(std::shared_ptr<const Operation> operation) {
  return WaitUntil([operation = std::move(operation)] { return operation->IsDone(); });
}

}  // namespace engine
