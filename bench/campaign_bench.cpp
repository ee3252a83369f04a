// The real game, played by the bot.

#include "bench/budget.h"
#include "bench/frame_recorder.h"
#include "bench/game_run.h"
#include "bench/gauges.h"
#include "shell/game.h"
#include "ui/framework/base_controller.h"

namespace bench {
namespace {

using namespace tarnwick;

constexpr int kLastChapter = 20;

// Opens these views by command so that the recorder has a cost for them too. It must run before
// the figures are read.
void OpenWhatTheBotLeavesShut(GameRun& run) {
  for (const char* view :
       {"SettingView", "PermissionView", "LoginView", "ActivityView", "EndlessPopView", "GetPowerView"})
    run.Play({Format("open {0}", view), Format("close {0}", view)});
  run.Play({"open ItemInfoView 2001 25", "close ItemInfoView", "open PromptView 2088", "close PromptView",
            "open TipView 2078 5", "close TipView", "open ItemPromptView 2 Diamonds",
            "close ItemPromptView"});
  run.Play({"battle 20", "wait 3", "tap GameMainView/SafeArea/Bottom/BtnStart", "hurt 1", "open StopView"});
}

// Takes the 99th percentile of each fight in the last chapter and reports the worst, so that a
// heavy fight is not averaged away by light ones. An entry in `fights` is created by adding a
// frame, so no list here is empty.
void ReportBusiestFight(benchmark::State& state, const FrameRecorder& recorder) {
  double busiest = 0;
  for (const auto& [place, frames] : recorder.fights) {
    if (place.first == kLastChapter) busiest = std::max(busiest, Percentile(frames, 99));
  }
  RequireAtMost(state, "last_chapter_p99_ms", busiest, 2);
}

// The map must hold at least one opening, since an empty range has no maximum.
double Dearest(const std::map<std::string, double>& openings) {
  return std::ranges::max(openings | std::views::values);
}

// Goes through the registered windows rather than the recorded ones, so that a view which never
// opened shows up as "-".
void ListOpenings(const FrameRecorder& recorder) {
  const auto show = [](const auto& openings, const std::string& view) {
    return openings.contains(view) ? fmt::format("{:.1f}", openings.at(view)) : "-";
  };
  fmt::print("{:<24}{:>8}{:>14}\n", "ms to open", "alone", "with a scene");
  for (const auto& [view, type] : Registry<WindowType>::All())
    fmt::print("{:<24}{:>8}{:>14}\n", view, show(recorder.openings, view),
               show(recorder.coveredOpenings, view));
}

void Campaign(benchmark::State& state) {
  GameRun run;
  // Has to exist before StartGame, or the start-up would be missing from its figures.
  FrameRecorder recorder;
  StartGame();
  for (auto _ : state) {
    run.Play({Format("bot {0}", kLastChapter), "ready", "wait 2"});
    OpenWhatTheBotLeavesShut(run);
  }
  ListOpenings(recorder);
  ReportBusiestFight(state, recorder);
  RequireAtMost(state, "draw_calls", recorder.mostDrawCalls, 40);
  // An opening is the sum of three frames, so this limit is stricter than the one for a single
  // covered frame below.
  RequireAtMost(state, "window_ms", Dearest(recorder.openings), 16);
  RequireAtMost(state, "scene_change_ms", Dearest(recorder.coveredOpenings), 16);
  RequireAtMost(state, "covered_frame_ms", recorder.dearestCoveredFrame, 16);
  state.counters["start_up_ms"] = recorder.startUp;
}

void UndrawnBot(benchmark::State& state) {
  GameRun run;
  int frames = 0;
  const auto counter = MakeOwned<Object>();
  // The listener belongs to `counter`, which therefore has to live as long as the frames are
  // counted.
  Runtime::Current().On(Phase::Input).Add({counter.get(), [&] { ++frames; }});
  const double start = WallMilliseconds();
  StartGame();
  for (auto _ : state) run.Play({"bot 2"});
  const double played = 1000.0 * frames / play::Player::kFramesPerSecond;
  state.counters["played_s"] = played / 1000;
  // Game time over wall time, with the start-up included in both: 200 s played in 1.6 s gives 125,
  // which passes.
  RequireAtLeast(state, "times_real_time", played / (WallMilliseconds() - start), 100);
}

BENCHMARK(UndrawnBot)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Campaign)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
