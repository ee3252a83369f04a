/*
 * Steps a stage that holds one sample list, timing its frames and checking their draw calls, and
 * then checking that an unchanging list costs no allocations and no rebuilds.
 */
#include "bench/allocations.h"
#include "bench/budget.h"
#include "bench/stage_run.h"
#include "engine/ui/graphic.h"

namespace bench {
namespace {

using namespace engine;

constexpr char kList[] = "Prefab/Samples/CellList";
constexpr int kSettlingFrames = 5;

int CountRebuilds(const SceneObject& root) {
  int count = 0;
  // These are running totals, so only the difference between two calls says anything about the
  // frames between them.
  for (const Handle<Graphic> graphic : root.GetAllInChildren<Graphic>()) count += graphic->RebuildCount();
  return count;
}

void CellList(benchmark::State& state) {
  StageRun run;
  play::Spawn(kList);
  for (auto _ : state) run.Step();
  // One more frame after the timed ones, to have a batch to count.
  const Batch& batch = run.Step().batch;
  constexpr size_t kCorners = 3;
  const size_t triangles = batch.Indices().size() / kCorners;
  state.counters["triangles"] = static_cast<double>(triangles);
  RequireAtMost(state, "draw_calls", batch.Calls().size(), 5);
}

void StillUi(benchmark::State& state) {
  StageRun run;
  const ObjectHandle list = play::Spawn(kList);
  // The first frames build the graphics and may allocate, so they are run before counting starts.
  for (int frame = 0; frame < kSettlingFrames; ++frame) run.Step();
  const int rebuildsBefore = CountRebuilds(*list);
  size_t allocations = 0;
  for (auto _ : state) {
    const size_t before = CountAllocations();
    run.Step();
    allocations += CountAllocations() - before;
  }
  RequireAtMost(state, "allocations", allocations, 0);
  RequireAtMost(state, "rebuilds", CountRebuilds(*list) - rebuildsBefore, 0);
}

BENCHMARK(CellList)->Unit(benchmark::kMillisecond);
BENCHMARK(StillUi)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
