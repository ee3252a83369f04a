// The game in its real host, on the wall's time. Without SDL_VIDEODRIVER and SDL_AUDIODRIVER set, it needs
// neither a display nor a sound card. The drawn screens are meant for a real window on a display, such as a
// virtual one: SDL_VIDEODRIVER=x11 under xvfb-run with a screen of at least 1080 x 1920.

#include <SDL.h>

#include "bench/budget.h"
#include "bench/busy_fight.h"
#include "bench/game_run.h"
#include "bench/gauges.h"
#include "engine/audio/audio_system.h"
#include "engine/core/application.h"
#include "engine/platform/desktop_host.h"
#include "engine/render/renderer.h"
#include "play/player/windows.h"
#include "shell/game.h"
#include "shell/game_manager.h"

namespace bench {
namespace {

using namespace engine;

constexpr double kUpdatePausesMilliseconds = 1500;
constexpr double kSettlingMilliseconds = 500;
constexpr double kMinimisedMilliseconds = 5000;
constexpr double kDrawnMilliseconds = 4000;
constexpr int kFightCrowd = 30;
// Of process CPU a frame, at 540 x 960 and at 1080 x 1920: six tenths of what a frame cost when every call
// sampled up to eight textures and every picture had a copy at half size. Those are the medians of nine runs
// of that code at load 4 to 17, on two machines of this kind: 65.6 and 218 ms at home, 75.8 and 254 ms in the
// fight.
constexpr std::pair kHomeBudgetMilliseconds{39.4, 131.0};
constexpr std::pair kFightBudgetMilliseconds{45.5, 152.0};

// Starts as the program does, and runs until the loading cover is gone.
std::unique_ptr<DesktopHost> Launch(Vec2 size = GameRun::kScreen) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_DEFAULT);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_DEFAULT);
  auto host = std::make_unique<DesktopHost>("Tarnwick", size);
  Audio().OpenDevice();
  tarnwick::StartGame();
  while (!tarnwick::GameManager::Exists() || play::IsShown("LoadingView")) {
    if (App().HasQuit()) throw FatalError(App().Failure());
    host->RunFrame();
  }
  return host;
}

void RunFor(DesktopHost& host, double milliseconds) {
  const double end = WallMilliseconds() + milliseconds;
  while (WallMilliseconds() < end) host.RunFrame();
}

void FirstScreen(benchmark::State& state) {
  for (auto _ : state) {
    const double start = WallMilliseconds();
    const GameRun run;
    const auto host = Launch();
    RequireAtMost(state, "beyond_pauses_ms", WallMilliseconds() - start - kUpdatePausesMilliseconds, 600);
  }
}

void Minimised(benchmark::State& state) {
  const GameRun run;
  const auto host = Launch();
  SDL_Event minimise{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
  SDL_PushEvent(&minimise);
  RunFor(*host, kSettlingMilliseconds);

  int frames = 0;
  Service<Renderer>().presenting.Add({host.get(), [&] { ++frames; }});
  const double start = WallMilliseconds();
  const double usedBefore = ProcessMilliseconds();
  for (auto _ : state) RunFor(*host, kMinimisedMilliseconds);
  RequireAtMost(state, "percent_of_core",
                100 * (ProcessMilliseconds() - usedBefore) / (WallMilliseconds() - start), 1);
  RequireAtMost(state, "frames_drawn", frames, 0);
}

// What a shown screen costs in the window, all threads counted, the driver's among them.
struct Drawn {
  double framesPerSecond = 0;
  double cpuMillisecondsPerFrame = 0;
  double percentOfCore = 0;
};

Drawn MeasureDrawn(DesktopHost& host, const std::function<void()>& eachFrame) {
  const int framesBefore = host.FramesShown();
  const double start = WallMilliseconds();
  const double usedBefore = ProcessMilliseconds();
  while (WallMilliseconds() < start + kDrawnMilliseconds) {
    eachFrame();
    host.RunFrame();
  }
  const double used = ProcessMilliseconds() - usedBefore;
  const double wall = WallMilliseconds() - start;
  const int frames = host.FramesShown() - framesBefore;
  return {1000 * frames / wall, used / std::max(frames, 1), 100 * used / wall};
}

// Without a graphics card most of a frame is the software driver's, on as many threads as it likes.
void Report(benchmark::State& state, const Drawn& drawn, std::pair<double, double> cpuBudgets) {
  state.counters["percent_of_core"] = drawn.percentOfCore;
  const bool isSmall = state.range(0) == GameRun::kScreen.x;
  RequireAtMost(state, "cpu_ms_per_frame", drawn.cpuMillisecondsPerFrame,
                isSmall ? cpuBudgets.first : cpuBudgets.second);
  if (isSmall) {
    RequireAtLeast(state, "frames_per_second", drawn.framesPerSecond, App().targetFrameRate - 2);
  } else {
    state.counters["frames_per_second"] = drawn.framesPerSecond;
  }
}

// SDL's offscreen driver draws into memory and shows nothing, which would leave out what a window costs.
bool IsOnADisplay(benchmark::State& state) {
  if (std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen") return true;
  state.SkipWithError("needs a display: run it with SDL_VIDEODRIVER=x11 under xvfb-run");
  return false;
}

Vec2 PortraitOf(int64_t width) {
  const auto side = static_cast<float>(width);
  return {side, side * GameRun::kScreen.y / GameRun::kScreen.x};
}

void VisibleHome(benchmark::State& state) {
  const GameRun run;
  const auto host = Launch(PortraitOf(state.range(0)));
  if (!IsOnADisplay(state)) return;
  RunFor(*host, kSettlingMilliseconds);
  Drawn drawn;
  for (auto _ : state) drawn = MeasureDrawn(*host, [] {});
  Report(state, drawn, kHomeBudgetMilliseconds);
}

// The campaign's last chapter, kept busy.
void VisibleFight(benchmark::State& state) {
  GameRun run;
  const auto host = Launch(PortraitOf(state.range(0)));
  if (!IsOnADisplay(state)) return;
  run.Play({"battle 20", "wait 3", "tap GameMainView/SafeArea/Bottom/BtnStart", "wait 3"});
  Drawn drawn;
  for (auto _ : state) drawn = MeasureDrawn(*host, [] { TopUpCrowd(kFightCrowd, 1); });
  Report(state, drawn, kFightBudgetMilliseconds);
}

// Home and the fight's preparation, left alone: whatever they still draw, and the share of a core.
void StillScreens(benchmark::State& state) {
  GameRun run;
  const auto host = Launch();
  if (!IsOnADisplay(state)) return;
  RunFor(*host, kSettlingMilliseconds);
  Drawn home, preparation;
  for (auto _ : state) {
    home = MeasureDrawn(*host, [] {});
    run.Play({"battle 20", "wait 3"});
    RunFor(*host, kSettlingMilliseconds);
    preparation = MeasureDrawn(*host, [] {});
  }
  state.counters["home_frames_per_second"] = home.framesPerSecond;
  state.counters["home_percent_of_core"] = home.percentOfCore;
  state.counters["preparation_frames_per_second"] = preparation.framesPerSecond;
  state.counters["preparation_percent_of_core"] = preparation.percentOfCore;
}

BENCHMARK(FirstScreen)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Minimised)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(VisibleHome)->Arg(540)->Arg(1080)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(VisibleFight)->Arg(540)->Arg(1080)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(StillScreens)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
