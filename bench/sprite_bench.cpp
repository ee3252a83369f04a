// Ten thousand turning sprites, drawn frame and frame about as scene objects and by SDL's own renderer.

#include <GLES3/gl3.h>
#include <SDL.h>

#include "bench/budget.h"
#include "bench/gauges.h"
#include "bench/stage_run.h"
#include "engine/core/random.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/render/sprite_renderer.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kCount = 10'000;
constexpr int kSide = 16;
constexpr float kHalfSide = kSide / 2.0f;
constexpr int kFrames = 120;
constexpr Vec2 kScreen = StageRun::kScreen;

PixelBytes DiscPixels() {
  PixelBytes pixels;
  for (int i = 0; i < kSide * kSide; ++i) {
    const int column = i % kSide, row = i / kSide;
    const float fromMiddle = Distance(Vec2(column, row) + 0.5f, Vec2(kHalfSide));
    pixels.append(4, static_cast<char>(Clamp01(kHalfSide - fromMiddle) * 255));
  }
  return pixels;
}

float AngleAt(int frame, size_t sprite) { return static_cast<float>((frame * 3 + sprite) % 360); }

class EngineSprites {
 public:
  EngineSprites(const VideoSystem& video, std::span<const Vec2> places) : _window(video, "", kScreen) {
    const auto sprite = std::make_shared<Sprite>();
    sprite->texture = &_texture;
    sprite->uv = {{}, Vec2(1)};
    sprite->bounds = {{}, Vec2(kSide)};
    Camera::Main()->orthographicSize = kScreen.y / 2 / kArtUnitsPerWorldUnit;
    for (const Vec2& place : places) {
      const ObjectHandle object = _objects.emplace_back(SceneObject::Create("Sprite"));
      object->SetPosition((place - kScreen / 2.f) / kArtUnitsPerWorldUnit);
      object->Add<SpriteRenderer>()->sprite = sprite;
    }
  }
  ~EngineSprites() { SDL_GL_MakeCurrent(_sdlWindow, _context); }

  // Gives the number of draw calls.
  size_t Draw(StageRun& run, int frameNumber) {
    SDL_GL_MakeCurrent(_sdlWindow, _context);
    for (size_t i = 0; i < _objects.size(); ++i) _objects[i]->SetLocalRotation(AngleAt(frameNumber, i));
    const Frame& frame = run.Step();
    _device.Draw(frame, {{}, kScreen});
    _window.Present();
    return frame.batch.Calls().size();
  }

 private:
  Window _window;
  SDL_Window* _sdlWindow = SDL_GL_GetCurrentWindow();
  SDL_GLContext _context = SDL_GL_GetCurrentContext();
  GraphicsDevice _device;
  Texture _texture{.width = kSide, .height = kSide, .readPixels = DiscPixels};
  std::vector<ObjectHandle> _objects;
};

class SdlSprites {
 public:
  explicit SdlSprites(std::span<const Vec2> places) : _places(places) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");  // naming a driver turns it off
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_CreateWindowAndRenderer(ToInt(kScreen.x), ToInt(kScreen.y), SDL_WINDOW_OPENGL, &_window, &_renderer);
    _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    SDL_UpdateTexture(_texture, nullptr, DiscPixels().data(), kSide * 4);
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
  }
  ~SdlSprites() {
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
  }

  bool IsReady() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(_renderer, &info) == 0 && std::string_view(info.name) == "opengles2";
  }

  void Draw(int frameNumber) {
    SDL_RenderClear(_renderer);
    for (size_t i = 0; i < _places.size(); ++i) {
      const SDL_FRect rect{_places[i].x - kHalfSide, _places[i].y - kHalfSide, kSide, kSide};
      SDL_RenderCopyExF(_renderer, _texture, nullptr, &rect, AngleAt(frameNumber, i), nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderPresent(_renderer);
  }

 private:
  std::span<const Vec2> _places;
  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  SDL_Texture* _texture = nullptr;
};

// Until the last pixel is drawn.
double MillisecondsOf(const std::function<void()>& draw) {
  const double start = WallMilliseconds();
  draw();
  glFinish();
  return WallMilliseconds() - start;
}

double Median(const std::vector<double>& values) { return Percentile(values, 50); }

void TurningSprites(benchmark::State& state) {
  StageRun run;
  Random::Seed(1);
  std::vector<Vec2> places(kCount);
  for (Vec2& place : places) place = Vec2{Random::Value(), Random::Value()} * kScreen;
  const VideoSystem video(VideoSystem::Output::Offscreen);
  SdlSprites theirs(places);
  if (!theirs.IsReady()) return state.SkipWithError("SDL has no opengles2 renderer here");
  EngineSprites ours(video, places);

  std::vector<double> ourTimes, theirTimes;
  size_t drawCalls = 0;
  for (auto _ : state) {
    const int frame = static_cast<int>(ourTimes.size());
    theirTimes.push_back(MillisecondsOf([&] { theirs.Draw(frame); }));
    ourTimes.push_back(MillisecondsOf([&] { drawCalls = ours.Draw(run, frame); }));
    state.SetIterationTime(ourTimes.back() / 1000);
  }
  state.counters["engine_ms"] = Median(ourTimes);
  state.counters["sdl_ms"] = Median(theirTimes);
  RequireAtMost(state, "draw_calls", drawCalls, 2);
  RequireAtMost(state, "ratio", Median(ourTimes) / Median(theirTimes), 1.1);
}

BENCHMARK(TurningSprites)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
