#include "engine/core/runtime.h"

#include <malloc.h>

#include "engine/core/application.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constinit Runtime* current = nullptr;

// A picture is unpacked through buffers of several megabytes. Left alone, the allocator hands them back to
// the system each time, and touching fresh pages costs several times as much as the unpacking.
void KeepLargeBuffersForReuse() {
  constexpr int kKeptBytes = 32 << 20;
  mallopt(M_MMAP_THRESHOLD, kKeptBytes);
  mallopt(M_TRIM_THRESHOLD, kKeptBytes);
}

}  // namespace

Runtime::Runtime() {
  KeepLargeBuffersForReuse();
  if (current) throw std::logic_error("another runtime is still running");
  current = this;
  // Made first so that they are freed last.
  Service<Time>();
  Service<Application>();
}

Runtime::~Runtime() {
  ending.CallNewestFirst();
  FreeRetired();
  while (!_serviceReleases.empty()) {
    const auto release = _serviceReleases.back();
    _serviceReleases.pop_back();
    release();
    FreeRetired();
  }
  current = nullptr;
}

Runtime& Runtime::Current() {
  if (!current) throw std::logic_error("no runtime is running");
  return *current;
}

void Runtime::FreeLater(std::unique_ptr<Object> object) {
  if (current) current->_retired.push_back(std::move(object));
}

void Runtime::Step(float seconds) {
  try {
    RunPhases(seconds);
  } catch (const FatalError& error) {
    App().Fail(error.what());
  }
  FreeRetired();
}

void Runtime::RunPhases(float seconds) {
  Time& time = Service<Time>();
  time.BeginFrame(seconds);
  On(Phase::Input)();
  while (time.NextFixedStep()) {
    On(Phase::FixedUpdate)();
    On(Phase::Physics)();
  }
  for (auto phase = static_cast<size_t>(Phase::Update); phase < _phases.size(); ++phase) _phases[phase]();
}

void Runtime::FreeRetired() {
  // Freeing one object may retire those it owns.
  while (!_retired.empty()) std::exchange(_retired, {}).clear();
}

}  // namespace engine
