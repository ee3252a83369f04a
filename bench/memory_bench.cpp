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

// Where the memory was when the process held the most, in megabytes, as far as a painter sees it.
struct MemoryAtPeak {
  double resident = 0;
  double anonymous = 0;
  double heapInUse = 0;
  double heapReserved = 0;
  double pictures = 0;  // in the driver
};

// Draws only now and then, which is enough to make the driver hold the textures and shaders.
class OccasionalPainter : public Object {
 public:
  explicit OccasionalPainter(Window& window) : _window(window) {
    Service<Renderer>().SetPrices(_device.Prices());
    Service<Renderer>().presenting.Add({this, &OccasionalPainter::Paint});
  }

  const MemoryAtPeak& AtPeak() const { return _atPeak; }

 private:
  void Paint() {
    if (_frames++ % kFramesPerPicture != 0) return;
    _device.Draw(Service<Renderer>().BuildFrame(), {{}, GameRun::kScreen});
    _window.Present();
    glFinish();
    NoteMemory();
  }

  void NoteMemory() {
    constexpr double kBytesPerMegabyte = 1 << 20;
    if (const double resident = ResidentMegabytes(); resident > _atPeak.resident) {
      _atPeak = {resident, AnonymousMegabytes(), HeapMegabytes(), HeapReservedMegabytes(),
                 static_cast<double>(_device.PictureBytes()) / kBytesPerMegabyte};
    }
  }

  Window& _window;
  GraphicsDevice _device;
  int _frames = 0;
  MemoryAtPeak _atPeak;
};

void ReportAtPeak(benchmark::State& state, const MemoryAtPeak& peak, double empty) {
  state.counters["at_peak_above_mb"] = peak.resident - empty;
  state.counters["at_peak_anonymous_mb"] = peak.anonymous;
  state.counters["at_peak_heap_mb"] = peak.heapInUse;
  state.counters["at_peak_heap_reserved_mb"] = peak.heapReserved;
  state.counters["at_peak_pictures_mb"] = peak.pictures;
}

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
  ReportAtPeak(state, painter.AtPeak(), empty);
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
