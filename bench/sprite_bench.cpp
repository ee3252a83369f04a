// Turning sprites, drawn frame and frame about as scene objects and by SDL's own renderer: ten thousand
// small ones from one texture, and a few hundred large ones from one texture or eight.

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

// A fixed number of iterations gives both renderers the same 120 samples for their medians.
constexpr int kFrames = 120;
constexpr Vec2 kScreen = StageRun::kScreen;

// What is drawn. Pivots at a corner and SDL's blending of straight alpha are how the small sprites were
// first measured; the large ones turn about their middles, and both sides blend premultiplied colours.
struct Sprites {
  // The defaults describe the small sprites. RaceSdl also compares a kind's count with this one to
  // choose its limit.
  int count = 10'000;
  int side = 16;
  int textures = 1;
  bool interleaved = false;  // sprite i has texture i % textures, rather than a block of them each
  bool centred = false;
  bool premultiplied = false;

  // With 400 sprites and 8 textures in blocks, sprites 0 to 49 give 0, sprite 50 gives 50 * 8 /
  // 400 = 1 and sprite 399 gives 7. Interleaved, sprite 9 gives 9 % 8 = 1.
  int TextureOf(int sprite) const { return interleaved ? sprite % textures : sprite * textures / count; }
  float HalfSide() const { return static_cast<float>(side) / 2; }
};

// A white disc, premultiplied, a little darker for each texture after the first.
PixelBytes DiscPixels(int side, int texture) {
  const float half = static_cast<float>(side) / 2;
  // Texture 0 keeps full white and texture 7 comes down to 0.65.
  const float shade = 1 - 0.05f * static_cast<float>(texture);
  PixelBytes pixels;
  for (int i = 0; i < side * side; ++i) {
    const int column = i % side, row = i / side;
    // Measured from the pixel's middle, so the edge fades over one pixel. For a side of 16, pixel
    // (7, 7) is 0.71 from the centre and clamps to 1, while pixel (0, 0) is 10.6 away and clamps
    // to 0.
    const float alpha = Clamp01(half - Distance(Vec2(column, row) + 0.5f, Vec2(half)));
    // Three equal colour bytes and then alpha make four bytes a pixel, which the RGBA32 format and
    // the row length of side * 4 in SdlSprites rely on.
    pixels.append(3, static_cast<char>(alpha * shade * 255));
    pixels.push_back(static_cast<char>(alpha * 255));
  }
  return pixels;
}

// Three degrees a frame, with neighbours one degree apart: frame 100 and sprite 70 give 370 % 360
// = 10. Both renderers take their angles from here, so they draw the same turn in the same frame.
float AngleAt(int frame, size_t sprite) { return static_cast<float>((frame * 3 + sprite) % 360); }

// The engine's side of the race. It shares the thread with SDL's renderer, which has a GL context
// of its own, so this class remembers its window and context and makes them current again before
// it draws or is destroyed.
class EngineSprites {
 public:
  EngineSprites(const VideoSystem& video, const Sprites& kind, std::span<const Vec2> places)
      : _window(video, "", kScreen), _textures(kind.textures) {
    std::vector<SpritePtr> sprites;
    for (int i = 0; i < kind.textures; ++i) {
      // The reader captures by value, so it can still be called after the constructor has
      // returned.
      _textures[i] = {.width = kind.side, .height = kind.side, .readPixels = [kind, i] {
                        return DiscPixels(kind.side, i);
                      }};
      const auto sprite = std::make_shared<Sprite>();
      // The address stays good because _textures gets its full size in the initialiser list and is
      // not resized afterwards.
      sprite->texture = &_textures[i];
      sprite->uv = {{}, Vec2(1)};
      // The origin of the bounds is the point a sprite turns about: its middle when centred,
      // otherwise a corner.
      sprite->bounds = kind.centred ? Rect::Around({}, Vec2(kind.side)) : Rect{{}, Vec2(kind.side)};
      sprites.push_back(sprite);
    }
    // Half the screen's height in world units, which makes one art unit one pixel: 960 / 2 = 480
    // art units above the middle.
    Camera::Main()->orthographicSize = kScreen.y / 2 / kArtUnitsPerWorldUnit;
    Service<Renderer>().SetPrices(_device.Prices());
    for (size_t i = 0; i < places.size(); ++i) {
      const ObjectHandle object = _objects.emplace_back(SceneObject::Create("Sprite"));
      // Places are in pixels from the screen's corner, while the camera looks at the middle: (270,
      // 480) becomes the origin.
      object->SetPosition((places[i] - kScreen / 2.f) / kArtUnitsPerWorldUnit);
      object->Add<SpriteRenderer>()->sprite = sprites[kind.TextureOf(static_cast<int>(i))];
    }
  }
  // This body runs before the members are destroyed, so they release their GL objects in their own
  // context, not in that of SDL's renderer.
  ~EngineSprites() { SDL_GL_MakeCurrent(_sdlWindow, _context); }

  // Gives the number of draw calls.
  size_t Draw(StageRun& run, int frameNumber) {
    // SDL's renderer drew last and left its own context current.
    SDL_GL_MakeCurrent(_sdlWindow, _context);
    for (size_t i = 0; i < _objects.size(); ++i) _objects[i]->SetLocalRotation(AngleAt(frameNumber, i));
    const Frame& frame = run.Step();
    _device.Draw(frame, {{}, kScreen});
    _window.Present();
    return frame.batch.Calls().size();
  }

 private:
  // The order of the members matters: the two queries below take whatever window and context are
  // current, so they must run after this window is made and before the device is.
  Window _window;
  SDL_Window* _sdlWindow = SDL_GL_GetCurrentWindow();
  SDL_GLContext _context = SDL_GL_GetCurrentContext();
  GraphicsDevice _device;
  std::vector<Texture> _textures;
  std::vector<ObjectHandle> _objects;
};

class SdlSprites {
 public:
  SdlSprites(const Sprites& kind, std::span<const Vec2> places) : _kind(kind), _places(places) {
    // SDL reads the driver and batching hints when it makes a renderer, and the scale quality when
    // it makes a texture, so all three are set before either.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");  // naming a driver turns it off
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_CreateWindowAndRenderer(ToInt(kScreen.x), ToInt(kScreen.y), SDL_WINDOW_OPENGL, &_window, &_renderer);
    // Source plus destination times one minus source alpha, for colour and alpha alike. The source
    // isn't multiplied by its alpha again, as SDL_BLENDMODE_BLEND would do: a half-clear white
    // pixel holds 0.5 and gives 0.5 + 0.5 * destination.
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    for (int i = 0; i < kind.textures; ++i) {
      SDL_Texture* texture = _textures.emplace_back(SDL_CreateTexture(
          _renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kind.side, kind.side));
      SDL_UpdateTexture(texture, nullptr, DiscPixels(kind.side, i).data(), kind.side * 4);
      // A driver may refuse a custom blend mode. One refusal clears the flag for good, and IsReady
      // reports it.
      _blends &=
          SDL_SetTextureBlendMode(texture, kind.premultiplied ? premultiplied : SDL_BLENDMODE_BLEND) == 0;
    }
  }
  ~SdlSprites() {
    // Destroying the renderer frees its textures too, so they aren't destroyed one by one.
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
  }

  // The driver hint is only a wish, and SDL may fall back to another driver, so the name is
  // checked. If no renderer was made, SDL_GetRendererInfo fails and the name is not read.
  bool IsReady() const {
    SDL_RendererInfo info{};
    return _blends && SDL_GetRendererInfo(_renderer, &info) == 0 &&
           std::string_view(info.name) == "opengles2";
  }

  void Draw(int frameNumber) {
    const float half = _kind.HalfSide();
    const auto side = static_cast<float>(_kind.side);
    SDL_RenderClear(_renderer);
    for (size_t i = 0; i < _places.size(); ++i) {
      // A place is the sprite's middle here: (100, 100) with a side of 96 puts the corner at (52,
      // 52). The null centre below makes SDL turn the sprite about the middle of this rectangle.
      const SDL_FRect rect{_places[i].x - half, _places[i].y - half, side, side};
      SDL_RenderCopyExF(_renderer, _textures[_kind.TextureOf(static_cast<int>(i))], nullptr, &rect,
                        AngleAt(frameNumber, i), nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderPresent(_renderer);
  }

 private:
  Sprites _kind;
  // Only a view: the caller's places must outlive this object.
  std::span<const Vec2> _places;
  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  std::vector<SDL_Texture*> _textures;
  bool _blends = true;
};

// Until the last pixel is drawn.
double MillisecondsOf(const std::function<void()>& draw) {
  // GL calls return before the GPU has done the work, hence the glFinish below. It waits for the
  // current context only, so the draw must leave its own context current.
  const double start = WallMilliseconds();
  draw();
  glFinish();
  return WallMilliseconds() - start;
}

// Unlike a mean, this is hardly moved by a few slow frames, such as the first ones.
double Median(const std::vector<double>& values) { return Percentile(values, 50); }

// Against SDL's renderer, frame by frame in turn; gives the draw calls of the last frame.
size_t RaceSdl(benchmark::State& state, const Sprites& kind) {
  StageRun run;
  // A fixed seed puts the sprites in the same places in every run.
  Random::Seed(1);
  std::vector<Vec2> places(kind.count);
  for (Vec2& place : places) place = Vec2{Random::Value(), Random::Value()} * kScreen;
  const VideoSystem video(VideoSystem::Output::Offscreen);
  SdlSprites theirs(kind, places);
  if (!theirs.IsReady()) {
    state.SkipWithError("SDL has no opengles2 renderer here");
    return 0;
  }
  EngineSprites ours(video, kind, places);

  std::vector<double> ourTimes, theirTimes;
  size_t drawCalls = 0;
  for (auto _ : state) {
    // Counts from 0 to 119 and goes to both sides, so each pair of times is for the same picture.
    const int frame = static_cast<int>(ourTimes.size());
    theirTimes.push_back(MillisecondsOf([&] { theirs.Draw(frame); }));
    ourTimes.push_back(MillisecondsOf([&] { drawCalls = ours.Draw(run, frame); }));
    // Google Benchmark takes seconds here. Only the engine's time is reported as the iteration's;
    // SDL's goes into a counter.
    state.SetIterationTime(ourTimes.back() / 1000);
  }
  state.counters["engine_ms"] = Median(ourTimes);
  state.counters["sdl_ms"] = Median(theirTimes);
  // The 10,000 small sprites may take up to 1.1 times as long as SDL; the 400 large ones must be
  // no slower.
  RequireAtMost(state, "ratio", Median(ourTimes) / Median(theirTimes),
                kind.count == Sprites{}.count ? 1.1 : 1);
  return drawCalls;
}

void TurningSprites(benchmark::State& state) {
  RequireAtMost(state, "draw_calls", static_cast<double>(RaceSdl(state, {})), 2);
}

// 400 sprites of 96 pixels: from one texture, from eight in blocks of 50, and from eight in turn.
void LargeSprites(benchmark::State& state) {
  const auto textures = static_cast<int>(state.range(0));
  const Sprites kind{.count = 400,
                     .side = 96,
                     .textures = textures,
                     .interleaved = state.range(1) != 0,
                     .centred = true,
                     .premultiplied = true};
  // Only reported, without a limit, since the number depends on how the textures are ordered.
  state.counters["draw_calls"] = static_cast<double>(RaceSdl(state, kind));
}

BENCHMARK(TurningSprites)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LargeSprites)
    ->ArgNames({"textures", "interleaved"})
    ->Args({1, 0})
    ->Args({8, 0})
    ->Args({8, 1})
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
