#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/prelude.h"

namespace tarnwick {

enum class OperationStatus { None, Processing, Succeed, Failed };

// Work that an OperationSystem advances a little at a time, until the work sets its own status to an end.
class AsyncOperationBase {
 public:
  using Handler = Callback<void(AsyncOperationBase&)>;

  virtual ~AsyncOperationBase() = default;

  bool IsDone() const { return Status == OperationStatus::Succeed || Status == OperationStatus::Failed; }
  // For a routine to await; the operation must outlive the wait.
  Wait Task() const {
    return WaitUntil([this] { return IsDone(); });
  }

  // A handler that comes after the end is called at once, and not kept.
  void AddCompleted(Handler handler);
  void RemoveCompleted(const Handler& handler) { _callback.Remove(handler); }
  void ClearCompletedCallback() { _callback.Clear(); }

  void SetStart() { Status = OperationStatus::Processing; }
  void SetFinish();
  virtual void Start() = 0;
  virtual void Update() = 0;

  OperationStatus Status = OperationStatus::None;
  std::string Error;
  float Progress = 0;

 private:
  CallbackList<AsyncOperationBase&> _callback;
};

// Advances operations, newest first, for as long in each update as the time slice allows.
class OperationSystem {
 public:
  // In milliseconds, for all schedulers. At first there is no limit.
  static int64_t& MaxTimeSlice();

  void Initialize() { _frameTime = Clock::now(); }
  bool IsBusy() const;
  // One that is started during an update is first advanced in the next.
  void StartOperation(const std::shared_ptr<AsyncOperationBase>& operation);
  void Update();
  // Forgets the operations without finishing them, and lifts the time limit.
  void DestroyAll();

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point _frameTime;
  std::vector<std::shared_ptr<AsyncOperationBase>> _operations;
};

}  // namespace tarnwick
