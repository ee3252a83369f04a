#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "bench/budget.h"
#include "bench/gauges.h"
#include "bench/stage_run.h"
#include "engine/platform/window.h"
#include "engine/render/graphics_device.h"
#include "engine/render/material.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kTextureSide = 1024;
constexpr int kBackdrops = 3;
// A call for each texture costs 47 to 50 ms here, and the old calls of up to eight slots 130 to 142. Calls of
// two slots, each pixel paying for both, took 63 ms in a scratch build, and four 113: this catches both.
constexpr double kBudgetMilliseconds = 58;

// A screen like the game's: a few backdrops that fill it, under small things from many atlases, some with
// effects. Without a graphics card nearly all of its time is the shader's.
void LayeredScreen(benchmark::State& state) {
  const VideoSystem video(VideoSystem::Output::Offscreen);
  const Window window(video, "", StageRun::kScreen);
  GraphicsDevice device;
  std::array<Texture, DrawCall::kMostTextures> textures;
  for (Texture& texture : textures) {
    texture = {kTextureSide, kTextureSide,
               [] { return PixelBytes(kTextureSide * kTextureSide * 4, '\x80'); }};
  }
  Material grey;
  grey.grey = true;

  const Rect whole{{}, Vec2(1)};
  Frame frame;
  frame.batch.SetPrices(device.Prices());
  frame.batch.SetView(whole);
  for (int i = 0; i < kBackdrops; ++i) frame.batch.AddQuad(whole, whole, {}, {&textures[i]});
  for (int i = 0; i < 100; ++i) {
    const Rect cell = Rect::Around(Vec2(i % 10, i / 10) / 10.f, Vec2(0.07f));
    frame.batch.AddQuad(cell, cell, {}, {&textures[i % textures.size()], {}, i % 10 == 0 ? &grey : nullptr});
  }
  const auto draw = [&] {
    device.Draw(frame, {{}, StageRun::kScreen});
    glFinish();
  };
  draw();
  const double usedBefore = ProcessMilliseconds();
  int64_t drawn = 0;
  for (auto _ : state) {
    draw();
    ++drawn;
  }
  state.counters["draw_calls"] = static_cast<double>(frame.batch.Calls().size());
  RequireAtMost(state, "cpu_ms", (ProcessMilliseconds() - usedBefore) / static_cast<double>(drawn),
                kBudgetMilliseconds);
}

BENCHMARK(LayeredScreen)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace bench
