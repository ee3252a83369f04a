// The game in its real host, on the wall's time. Without SDL_VIDEODRIVER and SDL_AUDIODRIVER set, it needs
// neither a display nor a sound card.

#include <SDL.h>

#include "bench/budget.h"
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

// Starts as the program does, and runs until the loading cover is gone.
std::unique_ptr<DesktopHost> Launch() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_DEFAULT);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_DEFAULT);
  auto host = std::make_unique<DesktopHost>("Tarnwick", GameRun::kScreen);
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

BENCHMARK(FirstScreen)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Minimised)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
