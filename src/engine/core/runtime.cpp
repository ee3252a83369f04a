#include "engine/core/runtime.h"

#include <malloc.h>

#include "engine/core/application.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constinit Runtime* current = nullptr;

// Pictures are unpacked in small bands, so what is large is mostly the graphics driver's copy of a picture.
// A block of 128 KB and more that the heap has no room for is mapped on its own and handed back to the system
// when it is freed: on the heap, a freed one stays resident as a gap between small blocks, and the gaps grow
// with each screen of new pictures. Left to itself, the allocator would put them on the heap again as soon as
// the first was freed. The top of the heap is handed back only past a megabyte, so that a frame's small
// blocks do not keep fetching fresh pages; with 4 MB kept there, runs side by side peaked 0.7 to 5.9 MB
// higher.
//
// The blocks below that, among them the dozen of 68 KB that a software driver makes and frees in each frame
// that it draws, stay on the heap: mapping those cost such a driver's frame a tenth more, in page faults and
// in the stops of every thread of the process that each unmapping asks for. The gaps that they and their like
// leave are handed back as they form (`TrimHeap`).
void MapLargeBlocksApart() {
  constexpr int kMappedBytes = 128 << 10;
  constexpr int kKeptAtTopBytes = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kMappedBytes);
  mallopt(M_TRIM_THRESHOLD, kKeptAtTopBytes);
}

// Handing the heap's free pages back takes it a few tenths of a millisecond, so it is done about once a
// second of play. Counting frames rather than the wall's seconds keeps a run on simulated time to the same
// pace: the gaps come with what the frames do.
constexpr int kFramesBetweenTrims = 60;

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
  TrimHeap();
}

void Runtime::TrimHeap() {
  if (++_framesSinceTrim < kFramesBetweenTrims) return;
  _framesSinceTrim = 0;
  malloc_trim(0);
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
