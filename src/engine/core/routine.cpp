/*
 * Runs coroutines across frames. Starting one runs it at once up to its first wait; the wait then
 * records in the current run what has to happen before it goes on. Two passes per frame, one for
 * routines and one at the end of the frame, resume the runs that are due. Stopping only marks a
 * run, and the end-of-frame pass drops the marked ones.
 */
#include "engine/core/routine.h"

#include <vector>

#include "engine/core/time.h"

namespace engine {
namespace {

// One started routine and what it is waiting for.
struct Run : Object {
  Run(Handle<Object> owner, Routine routine) : owner(owner), routine(std::move(routine)) {}

  // The owner's handle tests false once the owner is destroyed, which ends its routines without an
  // explicit stop.
  bool IsRunning() const { return !IsDestroyed() && owner; }
  void Stop() { MarkDestroyed(); }

  bool IsDue(bool endOfFrame) const {
    // Each pass serves its own sort of wait, and the frame check comes first, so a condition is
    // not called before its first frame.
    if (endOfFrame != (kind == Wait::Kind::EndOfFrame) || Time::Frame() < firstFrame) return false;
    switch (kind) {
      case Wait::Kind::Seconds: return Time::Now() >= deadline;
      case Wait::Kind::RealSeconds: return Time::UnscaledNow() >= deadline;
      case Wait::Kind::Condition: return (*condition)();
      default: return true;
    }
  }

  Handle<Object> owner;
  Routine routine;
  // The coroutine that reached the wait, perhaps nested inside the routine; resuming has to
  // continue there.
  std::coroutine_handle<> innermost;
  Wait::Kind kind = Wait::Kind::Frames;
  int64_t firstFrame = 0;
  double deadline = 0;
  const std::function<bool()>* condition = nullptr;  // lives in the waiting coroutine's frame
};

class Scheduler : public Object {
 public:
  Scheduler() {
    Runtime& runtime = Runtime::Current();
    runtime.On(Phase::Routines).Add({this, [this] { ResumeDue(false); }});
    runtime.On(Phase::EndOfFrame).Add({this, &Scheduler::EndFrame});
    runtime.ending.Add({this, [this] { _runs.clear(); }});
  }

  RoutineHandle Start(Handle<Object> owner, Routine routine) {
    if (!owner) return {};
    Run& run = *_runs.emplace_back(MakeOwned<Run>(owner, std::move(routine)));
    run.innermost = run.routine.await_suspend(std::noop_coroutine());
    Step(run);
    return RoutineHandle(run);
  }

  void StopAll(Handle<Object> owner) {
    for (const auto& run : _runs) {
      if (run->owner == owner) run->Stop();
    }
  }

  Run& Stepping() { return *_stepping; }
  int64_t NextFrameEnd() const { return _lastEndedFrame + 1; }

 private:
  void Step(Run& run) {
    // A routine may start another while it runs, which nests this call. Restoring the outer run
    // afterwards makes its next wait land in its own record.
    Run* const outer = std::exchange(_stepping, &run);
    run.innermost.resume();
    _stepping = outer;
    if (!run.routine.await_ready()) return;
    run.Stop();
    Guarded([&] { run.routine.await_resume(); });
  }

  void ResumeDue(bool endOfFrame) {
    // Routines started during the pass are appended, which may move the vector's storage, so the
    // loop uses indexes. The fixed count leaves the new ones, which have already taken their first
    // step, for a later pass.
    for (size_t i = 0, count = _runs.size(); i < count; ++i) {
      Run& run = *_runs[i];
      if (!run.IsRunning()) continue;
      std::optional<bool> due;
      Guarded([&] { due = run.IsDue(endOfFrame); });
      if (!due) run.Stop();  // its condition threw, and would again
      if (due == true) Step(run);
    }
  }

  void EndFrame() {
    // Must precede the pass. A routine that waits for the end of frame 7 during frame 7 gets 7,
    // but one that waits again inside this pass gets 8 and is not resumed twice.
    _lastEndedFrame = Time::Frame();
    ResumeDue(true);
    std::erase_if(_runs, [](const auto& run) { return !run->IsRunning(); });
  }

  std::vector<Owned<Run>> _runs;
  Run* _stepping = nullptr;
  int64_t _lastEndedFrame = 0;
};

Routine Delayed(Wait wait, Action action) {
  co_await wait;
  action();
}

RoutineHandle StartDelayed(Wait wait, Action action) {
  auto& scheduler = Service<Scheduler>();
  // An action without an owner is tied to the scheduler, since Start refuses an empty owner. An
  // owner that was set but has since been destroyed is kept, so the action is not run.
  const Handle<Object> owner = action.Owner().IsSet() ? action.Owner() : &scheduler;
  return scheduler.Start(owner, Delayed(std::move(wait), std::move(action)));
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiter) const {
  auto& scheduler = Service<Scheduler>();
  Run& run = scheduler.Stepping();
  run.innermost = waiter;
  run.kind = _kind;
  // By default a wait lasts until the next frame at least, even for zero seconds or a condition
  // that already holds.
  run.firstFrame = Time::Frame() + 1;
  switch (_kind) {
    case Kind::Frames:
      // Fractions are cut off and the result is at least one frame: 2.7 waits 2 frames, and 0
      // waits 1.
      run.firstFrame = Time::Frame() + std::max<int64_t>(static_cast<int64_t>(_amount), 1);
      break;
    case Kind::EndOfFrame: run.firstFrame = scheduler.NextFrameEnd(); break;
    case Kind::Seconds: run.deadline = Time::Now() + _amount; break;
    case Kind::RealSeconds: run.deadline = Time::UnscaledNow() + _amount; break;
    case Kind::Condition: run.condition = &_condition; break;
  }
}

// The handle is tested first because using one whose run has been freed throws.
bool RoutineHandle::IsRunning() const { return _run && static_cast<Run&>(*_run).IsRunning(); }

void RoutineHandle::Stop() const {
  if (_run) static_cast<Run&>(*_run).Stop();
}

RoutineHandle StartRoutine(Handle<Object> owner, Routine routine) {
  return Service<Scheduler>().Start(owner, std::move(routine));
}

void StopRoutines(Handle<Object> owner) { Service<Scheduler>().StopAll(owner); }

RoutineHandle CallAfter(double seconds, Action action) {
  return StartDelayed(WaitSeconds(seconds), std::move(action));
}

RoutineHandle CallAfterReal(double seconds, Action action) {
  return StartDelayed(WaitRealSeconds(seconds), std::move(action));
}

}  // namespace engine
