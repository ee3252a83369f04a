/*
 * Steps the running operations within a time budget that all schedulers share through a Service,
 * and reports each one that ends.
 */
#include "framework/library/operation_system.h"

#include <ranges>

namespace tarnwick {
namespace {

struct TimeSlice {
  int64_t milliseconds = INT64_MAX;
};

}  // namespace

void AsyncOperationBase::AddCompleted(Handler handler) {
  // Handlers are called by SetFinish, which may have passed already, so a late one would otherwise
  // wait for nothing.
  if (IsDone()) return handler(*this);
  _callback.Add(std::move(handler));
}

void AsyncOperationBase::SetFinish() {
  Progress = 1;
  _callback.CallUnguarded(*this);
}

int64_t& OperationSystem::MaxTimeSlice() { return Service<TimeSlice>().milliseconds; }

bool OperationSystem::IsBusy() const {
  // Whole milliseconds count: 4.9 ms is 4, not yet busy under a slice of 5. A slice of 0 is busy
  // at once.
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - _frameTime).count() >=
         MaxTimeSlice();
}

void OperationSystem::StartOperation(const std::shared_ptr<AsyncOperationBase>& operation) {
  _operations.push_back(operation);
  // Comes first, so that Start may set a final status without having it overwritten.
  operation->SetStart();
  operation->Start();
}

void OperationSystem::Update() {
  _frameTime = Clock::now();
  // The copy keeps the loop valid and the operations alive when one starts others or calls
  // DestroyAll.
  const auto snapshot = _operations;
  for (const auto& operation : snapshot | std::views::reverse) {
    if (IsBusy() || _operations.empty()) return;
    operation->Update();
    // Erased before its handlers run; one that DestroyAll has already dropped is not finished.
    if (operation->IsDone() && std::erase(_operations, operation) > 0) operation->SetFinish();
  }
}

void OperationSystem::DestroyAll() {
  _operations.clear();
  Service<TimeSlice>() = {};
}

}  // namespace tarnwick
