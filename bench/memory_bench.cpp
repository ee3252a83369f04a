#include <GLES3/gl3.h>
#include <SDL.h>

#include "bench/budget.h"
#include "bench/game_run.h"
#include "bench/gauges.h"
#include "engine/audio/audio_system.h"
#include "engine/platform/window.h"
#include "engine/render/graphics_device.h"
#include "engine/render/renderer.h"
#include "shell/game.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kBattles = 50;
constexpr int kBattlesToSettle = 10;
constexpr int kFramesPerPicture = 240;

// Draws only now and then, which is enough to make the driver hold the textures and shaders.
class OccasionalPainter : public Object {
 public:
  explicit OccasionalPainter(Window& window) : _window(window) {
    Service<Renderer>().presenting.Add({this, &OccasionalPainter::Paint});
  }

 private:
  void Paint() {
    if (_frames++ % kFramesPerPicture != 0) return;
    _device.Draw(Service<Renderer>().BuildFrame(), {{}, GameRun::kScreen});
    _window.Present();
    glFinish();
  }

  Window& _window;
  GraphicsDevice _device;
  int _frames = 0;
};

double MegabytesWhileEmpty(Window& window) {
  glClear(GL_COLOR_BUFFER_BIT);
  window.Present();
  glFinish();
  ForgetPeakMemory();
  return ResidentMegabytes();
}

// The whole campaign, in a window and with sound. Without a graphics card the textures and the shader
// compiler are in the process, and count.
void PeakMemory(benchmark::State& state) {
  const VideoSystem video(VideoSystem::Output::Offscreen);
  Window window(video, "", GameRun::kScreen);
  const double empty = MegabytesWhileEmpty(window);

  GameRun run;
  OccasionalPainter painter(window);
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  Audio().OpenDevice();
  tarnwick::StartGame();
  for (auto _ : state) run.Play({"bot 20"});
  state.counters["empty_window_mb"] = empty;
  state.counters["heap_mb"] = HeapMegabytes();
  RequireAtMost(state, "peak_above_mb", PeakMegabytes() - empty, 120);
}

// From home to a victory and back, again and again.
void FiftyBattles(benchmark::State& state) {
  GameRun run;
  tarnwick::StartGame();
  run.Play({"bot 4", "ready"});
  double settled = 0;
  for (auto _ : state) {
    for (int battle = 1; battle <= kBattles; ++battle) {
      run.Play({"battle 1", "bot 1", "ready", "wait 5"});
      if (battle == kBattlesToSettle) settled = HeapMegabytes();
    }
  }
  state.counters["heap_mb"] = settled;
  RequireAtMost(state, "growth_mb", HeapMegabytes() - settled, 2);
}

BENCHMARK(PeakMemory)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(FiftyBattles)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
