#include "engine/core/runtime.h"

#include <malloc.h>

#include "engine/core/application.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constinit Runtime* current = nullptr;

// Pictures are unpacked in small bands, so what is large is mostly the graphics driver's copy of a picture.
// A block of 64 KB and more that the heap has no room for is mapped on its own and handed back to the system
// when it is freed: on the heap, a freed one stays resident as a gap between small blocks, and the gaps grow
// with each screen of new pictures. Left to itself, the allocator would put them on the heap again as soon as
// the first was freed. Kept on the heap, the blocks from 64 to 128 KB, among them the dozen that a software
// driver makes and frees in each frame that it draws, left it with some 20 MB free at its highest; mapping
// those costs the driver some 200 page faults a frame. The top of the heap is handed back only past a
// megabyte, so that a frame's small blocks do not keep fetching fresh pages; with 4 MB kept there, runs side
// by side peaked 0.7 to 5.9 MB higher.
void MapLargeBlocksApart() {
  constexpr int kMappedBytes = 64 << 10;
  constexpr int kKeptAtTopBytes = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kMappedBytes);
  mallopt(M_TRIM_THRESHOLD, kKeptAtTopBytes);
}

}  // namespace

Runtime::Runtime() {
  MapLargeBlocksApart();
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

bool Runtime::IsRunning() { return current != nullptr; }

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
