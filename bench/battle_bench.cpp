// A fully armed car against a crowd that is topped up as it dies.

#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "bench/budget.h"
#include "bench/busy_fight.h"
#include "bench/gauges.h"
#include "bench/stage_run.h"
#include "engine/core/random.h"
#include "skirmish/skirmish.h"

namespace bench {
namespace {

using namespace tarnwick;

constexpr int kWarmUpFrames = 300;
constexpr int kFrames = 1200;
constexpr float kHealthFactor = 20;

struct Cost {
  double p50;
  double p99;
  size_t drawCalls;
};

Cost Measure(int monsters) {
  // Declared before the run, so the folder is removed only after everything that may still use it
  // is gone.
  const TemporaryFolder save;
  StageRun run;
  App().dataFolder = save.Path();
  // The same seed for each crowd size, so that the two measurements differ in the crowd and not in
  // the chance.
  Random::Seed(1);
  Skirmish::Begin({.pieces = kEveryWeapon, .quiet = true});
  while (!CurrentBattle().GetGameStart()) run.Step();

  std::vector<double> times;
  size_t drawCalls = 0;
  // Frames -300 to -1 warm up: their times are dropped, though their draw calls still count.
  // Frames 0 to 1199 give the 1200 times.
  for (int frame = -kWarmUpFrames; frame < kFrames; ++frame) {
    const double start = ThreadMilliseconds();
    TopUpCrowd(monsters, kHealthFactor);
    drawCalls = std::max(drawCalls, run.Step().batch.Calls().size());
    if (frame >= 0) times.push_back(ThreadMilliseconds() - start);
  }
  return {Percentile(times, 50), Percentile(times, 99), drawCalls};
}

void CrowdedBattle(benchmark::State& state) {
  Cost hundred{}, twoHundred{};
  for (auto _ : state) {
    hundred = Measure(100);
    twoHundred = Measure(200);
  }
  state.counters["p50_ms_100"] = hundred.p50;
  state.counters["p99_ms_200"] = twoHundred.p99;
  RequireAtMost(state, "p99_ms_100", hundred.p99, 2);
  RequireAtMost(state, "draw_calls_100", hundred.drawCalls, 40);
  // Twice the crowd may cost at most three times as much: if 100 monsters take 1.5 ms, 200 may
  // take 4.5.
  RequireAtMost(state, "growth", twoHundred.p99 / hundred.p99, 3);
}

BENCHMARK(CrowdedBattle)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
