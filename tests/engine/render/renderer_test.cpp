#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <array>
#include <functional>

#include "engine/core/application.h"
#include "engine/platform/offscreen_display.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "engine/text/typeface.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBlack{0, 0, 0}, kWhite;

MATCHER_P(LooksLike, color, "") {
  *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b;
  return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 0.06f;
}

struct Watcher : Component {
  void OnBecameVisible() override { calls += '+'; }
  void OnBecameInvisible() override { calls += '-'; }

  std::string calls;
};

// A screen of 100 by 100 pixels on which a world unit is a pixel, counted from the bottom left.
class RendererTest : public test::EngineTest {
 protected:
  RendererTest() { App().screenSize = Vec2(100); }

  Handle<SpriteRenderer> AddSquare(Vec2 position, Color color, ObjectHandle parent = {}) {
    const ObjectHandle object = SceneObject::Create("Square", parent);
    object->SetPosition(position);
    const auto square = object->Add<SpriteRenderer>();
    square->sprite = Assets().Load<Sprite>("Samples/white");
    square->SetSize(Vec2(10));
    square->color = color;
    return square;
  }

  static Picture Capture(const std::function<void(Batch&)>& fill) {
    Frame frame{kBlack};
    frame.batch.SetView({{}, Vec2(100)});
    fill(frame.batch);
    return Service<OffscreenDisplay>().Capture(frame, Vec2(100));
  }

  Handle<Camera> camera =
      Spawn(R"({"pos": [50, 50], "Camera": {"orthographicSize": 50, "hiddenLayers": ["UI"]}})")
          ->Get<Camera>();
};

TEST_F(RendererTest, DrawsByLayerThenOrderThenTree) {
  const auto parent = AddSquare({20, 80}, kRed);
  const auto sibling = AddSquare({20, 80}, kGreen);
  const auto child = AddSquare({20, 80}, kBlue, parent->Host());
  EXPECT_THAT(TakePicture().At(20, 80), LooksLike(kGreen));
  sibling->sortingOrder = -1;
  EXPECT_THAT(TakePicture().At(20, 80), LooksLike(kBlue));
  sibling->sortingLayer = SortingLayer::Combat;
  EXPECT_THAT(TakePicture().At(20, 80), LooksLike(kGreen));
  sibling->Host().Destroy();
  child->SetEnabled(false);
  EXPECT_THAT(TakePicture().At(20, 80), LooksLike(kRed));
}

TEST_F(RendererTest, PicturesOverTheBudgetAreDroppedOldestFirstAndFetchedAgain) {
  constexpr int kSide = 2048;  // two such fit the budget, three do not
  std::string fetched;
  std::map<char, Texture> textures;
  for (const char name : {'a', 'b', 'c'}) {
    textures[name] = {kSide, kSide, [&fetched, name] {
                        fetched += name;
                        return PixelBytes(kSide * kSide * 4, '\xff');
                      }};
  }
  for (const char name : std::string("abaacaab")) {
    const Picture picture = Capture([&](Batch& batch) {
      batch.AddQuad({{}, Vec2(100)}, {{}, Vec2(1)}, {}, {&textures[name], kGreen});
    });
    EXPECT_THAT(picture.At(50, 50), LooksLike(kGreen));
  }
  EXPECT_EQ(fetched, "abcb");
}

// The test's driver draws in software, so the clear squares of a picture are left out of its calls, and its
// opaque ones drawn without blending when it is at full alpha. These pictures are green from a column on and,
// the first, along its top too, and clear elsewhere; they are drawn over red.
TEST_F(RendererTest, APictureWithClearOrOpaquePartsDrawsAllThatItsOtherPartsCoverAndNoMore) {
  constexpr int kSide = 200;  // texels, drawn at half size
  for (const auto& [greenFrom, hasGreenTop] : {std::pair{160, true}, std::pair{100, false}}) {
    PixelBytes pixels(kSide * kSide * 4, '\0');
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        if (x >= greenFrom || (hasGreenTop && y < 40)) {
          pixels[(y * kSide + x) * 4 + 1] = pixels[(y * kSide + x) * 4 + 3] = '\xff';
        }
      }
    }
    Texture picture{kSide, kSide, [&] { return pixels; }};
    for (const float tint : {1.0f, 0.5f}) {
      const Picture shown = Capture([&](Batch& batch) {
        batch.AddQuad({{}, Vec2(100)}, {{}, Vec2(1)}, {}, {nullptr, kRed});
        batch.AddQuad({{}, Vec2(100)}, {{}, Vec2(1)}, {}, {&picture, kWhite.WithAlpha(tint)});
      });
      const Color over{1 - tint, tint, 0};
      const int edge = greenFrom / 2;  // in pixels
      for (int y = 0; y < (hasGreenTop ? 79 : 100); y += 6) {
        EXPECT_THAT(shown.At(10, y), LooksLike(kRed)) << greenFrom << ", " << y;
        EXPECT_THAT(shown.At(edge - 1, y), LooksLike(kRed)) << greenFrom << ", " << y;
        EXPECT_THAT(shown.At(edge + 1, y), LooksLike(over)) << greenFrom << ", " << y;
        EXPECT_THAT(shown.At(99, y), LooksLike(over)) << greenFrom << ", " << y;
      }
      if (hasGreenTop) {
        for (int x = 0; x < 100; x += 7) EXPECT_THAT(shown.At(x, 90), LooksLike(over)) << x;
      }
    }
  }
}

TEST_F(RendererTest, ACoverLeavesOutWhatItHidesAndFetchesItsPicturesAFewAFrameOnceSettled) {
  static constexpr int kSide = 1024;  // a new one a frame: two are over the share of a frame
  std::string fetched;
  std::map<char, Texture> textures;
  const auto addPictured = [&](char name, Vec2 position) {
    textures[name] = {kSide, kSide, [&fetched, name] {
                        fetched += name;
                        return PixelBytes(kSide * kSide * 4, '\xff');
                      }};
    const auto square = AddSquare(position, kRed);
    auto sprite = std::make_shared<Sprite>(*square->sprite);
    sprite->texture = &textures[name];
    square->sprite = sprite;
  };
  addPictured('a', {20, 20});
  addPictured('b', {40, 20});
  const auto cover = AddSquare({50, 50}, kGreen);
  cover->SetSize(Vec2(100));
  cover->sortingOrder = 1;
  Renderer& renderer = Service<Renderer>();
  renderer.SetCover(cover);

  std::vector<std::string> fetchedByFrame;
  std::vector<bool> fetchingByFrame;
  for (int frame = 0; frame < 5; ++frame) {
    Step();
    EXPECT_THAT(TakePicture().At(20, 20), LooksLike(kGreen));
    fetchedByFrame.push_back(fetched);
    fetchingByFrame.push_back(renderer.IsFetchingBeneathCover());
  }
  EXPECT_THAT(fetchedByFrame, testing::ElementsAre("", "", "a", "ab", "ab"));
  EXPECT_THAT(fetchingByFrame, testing::ElementsAre(true, true, true, false, false));

  addPictured('c', {60, 20});
  Step();
  TakePicture();
  EXPECT_TRUE(renderer.IsFetchingBeneathCover());
  Step(2);
  EXPECT_FALSE(renderer.IsFetchingBeneathCover()) << "nobody draws, so nobody waits for pictures";

  cover->SetEnabled(false);
  EXPECT_THAT(TakePicture().At(20, 20), LooksLike(kRed)) << "a cover that is not shown hides nothing";
  EXPECT_EQ(fetched, "abc");
}

// The picture of a window that is yet to open is fetched beneath the cover, which waits for it, and is let go
// when the cover goes.
TEST_F(RendererTest, ACoverFetchesThePicturesAskedOfItAndLetsThemGoWithIt) {
  constexpr int kSide = 64;
  int fetches = 0;
  const Texture page{kSide, kSide, [&] {
                       ++fetches;
                       return PixelBytes(kSide * kSide * 4, '\xff');
                     }};
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = &page;
  const std::weak_ptr<const Sprite> asked = sprite;
  const auto cover = AddSquare({50, 50}, kGreen);
  cover->SetSize(Vec2(100));
  Renderer& renderer = Service<Renderer>();

  renderer.FetchBeneathCover({sprite});
  Step();
  TakePicture();
  EXPECT_EQ(fetches, 0) << "without a cover nothing is fetched ahead";

  renderer.SetCover(cover);
  renderer.FetchBeneathCover({std::move(sprite)});
  std::vector<bool> fetchingByFrame;
  for (int frame = 0; frame < 4; ++frame) {
    Step();
    TakePicture();
    fetchingByFrame.push_back(renderer.IsFetchingBeneathCover());
  }
  EXPECT_THAT(fetchingByFrame, testing::ElementsAre(true, true, false, false));
  EXPECT_EQ(fetches, 1);
  EXPECT_FALSE(asked.expired());
  renderer.SetCover({});
  EXPECT_TRUE(asked.expired());
}

// A square page whose texel at column x is `texel(x)` in every row, counting how often it is fetched. On the
// tests' screen its sprites at their own size take half its pixels.
Texture CountedPage(int side, int& fetches, std::function<std::array<uint8_t, 4>(int)> texel) {
  return {.width = side,
          .height = side,
          .readBands =
              [side, &fetches, texel = std::move(texel)](const BandSink& sink) {
                ++fetches;
                std::vector<uint8_t> row;
                for (int x = 0; x < side; ++x) std::ranges::copy(texel(x), std::back_inserter(row));
                for (int y = 0; y < side; ++y) sink({y, 1, row});
              },
          .pixelsPerUnit = 2 * std::max(100 / kArtCanvas.x, 100 / kArtCanvas.y)};
}

TEST_F(RendererTest, APageIsFetchedAgainOnlyWhenDrawnLargerThanItWasUploaded) {
  constexpr int kSide = 64;
  int fetches = 0;
  const Texture page = CountedPage(kSide, fetches, [](int) {
    return std::array<uint8_t, 4>{0, 255, 0, 255};
  });
  const float density = page.pixelsPerUnit;
  for (const float side : {32.0f, 20.0f, 64.0f, 32.0f}) {
    const Picture picture = Capture([&](Batch& batch) {
      batch.AddQuad({{}, Vec2(side)}, {{}, Vec2(1)}, {}, {&page, kWhite});
    });
    EXPECT_THAT(picture.At(10, 10), LooksLike(kGreen)) << side;
  }
  EXPECT_EQ(fetches, 2);

  // A page that breaks off while it is shrunk costs a logged error and leaves the rest of the frame drawn.
  const Texture broken{.width = kSide,
                       .height = kSide,
                       .readBands = [](const BandSink&) { throw ContentError("cut short"); },
                       .pixelsPerUnit = density};
  const Picture picture = Capture([&](Batch& batch) {
    batch.AddQuad({{}, Vec2(32)}, {{}, Vec2(1)}, {}, {&broken, kWhite});
    batch.AddQuad({Vec2(50), Vec2(90)}, {{}, Vec2(1)}, {}, {&page, kWhite});
  });
  EXPECT_THAT(picture.At(70, 70), LooksLike(kGreen));
  EXPECT_EQ(TakeErrors().size(), 1U);
}

// A page drawn small in one call and large in a later one of the same frame is fetched once, at the larger
// size, so that the frame in which it first appears looks like every frame after it.
TEST_F(RendererTest, APageDrawnSmallAndLargeInOneFrameIsFetchedOnceAndDrawnAlike) {
  int fetches = 0;
  // Columns one texel wide, green and cyan by turns.
  const Texture page = CountedPage(64, fetches, [](int x) {
    return std::array<uint8_t, 4>{0, 255, static_cast<uint8_t>(x % 2 * 255), 255};
  });
  const Texture other{1, 1, [] { return PixelBytes{'\xff', 0, 0, '\xff'}; }};
  // Drawn only at 33 pixels, the page would be fetched at half its size, which blends its columns alike. One
  // texture a call, so that the small quad and the large one are drawn by calls of their own.
  const auto draw = [&] {
    return Capture([&](Batch& batch) {
      batch.SetPrices(DrawPrices::Software());
      batch.AddQuad({{}, Vec2(33)}, {{}, Vec2(1)}, {}, {&page, kWhite});
      batch.AddQuad({{40, 0}, {50, 10}}, {}, {}, {&other, kWhite});
      batch.AddQuad({{0, 36}, Vec2(100)}, {{}, Vec2(1)}, {}, {&page, kWhite});
    });
  };
  const Picture first = draw();
  EXPECT_EQ(fetches, 1);
  const Picture next = draw();
  for (int x = 0; x < 33; ++x) {
    for (int y = 0; y < 33; y += 8) ASSERT_THAT(first.At(x, y), LooksLike(next.At(x, y))) << x << ", " << y;
  }
  EXPECT_EQ(fetches, 1);
}

TEST_F(RendererTest, AnOverlayCameraDrawsOnlyFromAStackAndOnTop) {
  const auto overlay = Spawn(R"({"Camera": {"isOverlay": true, "layers": ["UI"]}})")->Get<Camera>();
  AddSquare({}, kGreen)->Host().layer = kUiLayer;
  AddSquare({50, 50}, kRed)->sortingLayer = SortingLayer::GuideUI;
  EXPECT_THAT(TakePicture().At(50, 50), LooksLike(kRed));
  camera->stack.push_back(overlay);
  EXPECT_THAT(TakePicture().At(50, 50), LooksLike(kGreen));
  EXPECT_EQ(overlay->WorldToScreen({2.5f, 0}), Vec2(75, 50));
  EXPECT_EQ(overlay->ScreenToWorld({75, 50}), Vec2(2.5f, 0));
}

// Twice as close about its left edge, halfway up: the camera keeps its place and what it would show unzoomed.
TEST_F(RendererTest, AZoomedCameraShowsItsPartCloserAboutItsFocus) {
  AddSquare({10, 50}, kRed);
  camera->zoom = 2;
  camera->zoomFocus = {0, 0.5f};
  EXPECT_EQ(camera->View(), (Rect{{0, 25}, {50, 75}}));
  EXPECT_EQ(camera->UnzoomedView(), (Rect{{0, 0}, {100, 100}}));
  EXPECT_EQ(camera->WorldToScreen({10, 50}), Vec2(20, 50));
  EXPECT_EQ(camera->ScreenToWorld({20, 50}), Vec2(10, 50));
  const Picture picture = TakePicture();
  EXPECT_THAT(picture.At(20, 50), LooksLike(kRed));
  EXPECT_THAT(picture.At(28, 58), LooksLike(kRed));
  EXPECT_THAT(picture.At(32, 50), LooksLike(kBlack));
  EXPECT_THAT(picture.At(20, 62), LooksLike(kBlack));
}

// A window of another shape than the game's shows its picture between bars, which take the scene's colour.
TEST_F(RendererTest, TheBarsBesideAPictureTakeTheScenesColour) {
  Service<OffscreenDisplay>();
  GLuint storage = 0, target = 0;
  glGenRenderbuffers(1, &storage);
  glBindRenderbuffer(GL_RENDERBUFFER, storage);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 100, 50);
  glGenFramebuffers(1, &target);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);
  Frame frame{kBlue};
  frame.batch.SetView({{}, Vec2(50)});
  GraphicsDevice().Draw(frame, {{25, 0}, {75, 50}});
  std::array<uint8_t, 4> bar{}, picture{};
  glReadPixels(5, 25, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, bar.data());
  glReadPixels(50, 25, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, picture.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &target);
  glDeleteRenderbuffers(1, &storage);
  EXPECT_EQ(picture, (std::array<uint8_t, 4>{0, 0, 255, 255}));
  EXPECT_EQ(bar, picture);
}

TEST_F(RendererTest, MaterialsShareOneDrawCall) {
  AddSquare({10, 10}, kGreen)->material = *Assets().Load<Material>("Shader/Gray");
  AddSquare({30, 10}, kRed);
  AddSquare({30, 10}, kBlue)->material.additive = true;
  AddSquare({50, 10}, kRed)->material.flash = 1;
  AddSquare({70, 10}, kRed.WithAlpha(0.5f));
  const Picture picture = TakePicture();
  EXPECT_THAT(picture.At(10, 10), LooksLike(Color{0.61f, 0.66f, 0.74f}));
  EXPECT_THAT(picture.At(30, 10), LooksLike(Color{1, 0, 1}));
  EXPECT_THAT(picture.At(50, 10), LooksLike(kWhite));
  EXPECT_THAT(picture.At(70, 10), LooksLike(Color{0.5f, 0, 0}));
  EXPECT_EQ(Service<Renderer>().BuildFrame().batch.Calls().size(), 1);
}

TEST_F(RendererTest, EachQuadKeepsItsTextureAcrossDrawCalls) {
  std::array<Texture, DrawCall::kMostTextures + 2> textures;
  const Picture picture = Capture([&](Batch& batch) {
    for (int i = 0; i < std::ssize(textures); ++i) {
      textures[i] = {1, 1, [i] { return PixelBytes{static_cast<char>(i * 25), 0, 0, '\xff'}; }};
      batch.AddQuad(Rect::Around({i * 10 + 5, 5}, Vec2(10)), {}, {}, {&textures[i]});
    }
    EXPECT_EQ(batch.Calls().size(), 2);
  });
  for (int i = 0; i < std::ssize(textures); ++i) {
    EXPECT_THAT(picture.At(i * 10 + 5, 5), LooksLike(Color::FromBytes(i * 25, 0, 0)));
  }
}

// A graphics card lets small things from many textures share a call, but gives each backdrop its own; a
// software driver gives every texture its own call, so that no pixel samples a texture it does not need.
// Small things that lie apart join the last call of their texture; those that overlap keep their order.
TEST_F(RendererTest, DrawCallsAreWhatTheDevicePricesThem) {
  const Rect screen{{}, Vec2(100)};
  const std::array<Texture, 3> textures;
  const struct {
    const char* device;
    DrawPrices prices;
    size_t backdropCalls;
    size_t apartCalls;
    size_t overlappingCalls;
  } cases[] = {{"card", {}, 40, 1, 1}, {"software", DrawPrices::Software(), 40, 3, 30}};
  for (const auto& [device, prices, backdropCalls, apartCalls, overlappingCalls] : cases) {
    Batch batch;
    batch.SetPrices(prices);
    batch.SetView(screen);
    for (int i = 0; i < 40; ++i) batch.AddQuad(screen, {}, {}, {&textures[i % 2]});
    EXPECT_EQ(batch.Calls().size(), backdropCalls) << device;
    for (const auto& [side, calls] : {std::pair{2.f, apartCalls}, std::pair{4.f, overlappingCalls}}) {
      batch.Clear();
      for (int i = 0; i < 30; ++i)
        batch.AddQuad(Rect::Around({i * 3, 50}, Vec2(side)), {}, {}, {&textures[i % 3]});
      EXPECT_EQ(batch.Calls().size(), calls) << device << " " << side;
      for (const DrawCall& call : batch.Calls()) EXPECT_LE(call.textureCount, prices.mostTextures) << device;
    }
  }
}

// Triangles pass a call only where they share no pixel with it: not the last one only, and not only with what
// the call had before others joined it. Each case ends with a quad that must stay on top at `probe`; whatever
// joins an earlier call leaves the calls' index ranges end to end.
TEST_F(RendererTest, TrianglesMovedToAnEarlierCallShareNoPixelWithWhatTheyPass) {
  const Texture red{1, 1, [] { return PixelBytes{'\xff', 0, 0, '\xff'}; }};
  const Texture green{1, 1, [] { return PixelBytes{0, '\xff', 0, '\xff'}; }};
  const Texture blue{1, 1, [] { return PixelBytes{0, 0, '\xff', '\xff'}; }};
  const struct Quad {
    Rect rect;
    const Texture* texture;
  } passesTheLast[] = {{{{0, 0}, {20, 20}}, &red},
                       {{{10, 0}, {30, 20}}, &green},
                       {{{60, 0}, {80, 20}}, &blue},
                       {{{25, 0}, {40, 20}}, &red}},
    grownCall[] = {{{{0, 0}, {20, 20}}, &blue},
                   {{{30, 0}, {50, 20}}, &red},
                   {{{60, 0}, {80, 20}}, &green},
                   {{{30, 60}, {50, 80}}, &red},
                   {{{35, 65}, {45, 75}}, &blue}};
  const struct {
    const char* name;
    std::span<const Quad> quads;
    size_t calls;
    Vec2 probe;
    Color shown;
  } cases[] = {{"past a call that it overlaps", passesTheLast, 4, {27, 10}, kRed},
               {"past what joined a call", grownCall, 4, {40, 70}, kBlue}};
  for (const auto& [name, quads, calls, probe, shown] : cases) {
    const Picture picture = Capture([&](Batch& batch) {
      batch.SetPrices(DrawPrices::Software());
      for (const Quad& quad : quads) batch.AddQuad(quad.rect, {}, {}, {quad.texture, kWhite});
      EXPECT_EQ(batch.Calls().size(), calls) << name;
      uint32_t next = 0;
      for (const DrawCall& call : batch.Calls()) {
        EXPECT_EQ(call.firstIndex, next) << name;
        next += call.indexCount;
      }
      EXPECT_EQ(next, batch.Indices().size()) << name;
    });
    EXPECT_THAT(picture.At(ToInt(probe.x), ToInt(probe.y)), LooksLike(shown)) << name;
  }
}

// On a software driver a screen of plain colour that hides what is beneath gets a call of its own, drawn
// without blending, and so does one of a picture drawn untinted, whose texels need no multiplying.
TEST_F(RendererTest, ACallKnowsWhetherItIsOpaqueAndTinted) {
  const Texture texture;
  Material additive;
  additive.additive = true;
  const struct {
    Paint paint;
    bool isPlain;
    bool isOpaque;
    bool isTinted;
  } cases[] = {
      {{nullptr, kRed}, true, true, true},       {{nullptr, kRed.WithAlpha(0.5f)}, true, false, true},
      {{nullptr, kWhite}, true, true, false},    {{nullptr, kRed, &additive}, true, false, true},
      {{&texture, kWhite}, false, false, false}, {{&texture, kRed}, false, false, true},
  };
  Batch batch;
  batch.SetPrices(DrawPrices::Software());
  batch.SetView({{}, Vec2(100)});
  for (const auto& [paint, isPlain, isOpaque, isTinted] : cases)
    batch.AddQuad({{}, Vec2(100)}, {}, {}, paint);
  ASSERT_EQ(batch.Calls().size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const DrawCall& call = batch.Calls()[i];
    EXPECT_EQ(call.IsPlain(), cases[i].isPlain) << i;
    EXPECT_EQ(call.isOpaque, cases[i].isOpaque) << i;
    EXPECT_EQ(call.isTinted, cases[i].isTinted) << i;
  }
  // A card, which blends and tints at no cost, has a call for the plain ones and one for the picture.
  batch.SetPrices({});
  batch.Clear();
  for (const auto& quad : cases) batch.AddQuad({{}, Vec2(100)}, {}, {}, quad.paint);
  ASSERT_EQ(batch.Calls().size(), 2);
  EXPECT_FALSE(batch.Calls()[0].isOpaque);
  EXPECT_TRUE(batch.Calls()[0].isTinted);
}

// Whichever calls the prices make of them, an opaque quad hides what is beneath it and what follows it still
// blends over it; an untinted picture keeps its texels and a plain white quad is white.
TEST_F(RendererTest, OpaqueAndUntintedCallsDrawTheSamePixels) {
  const Texture green{1, 1, [] { return PixelBytes{0, '\xff', 0, '\xff'}; }};
  for (const DrawPrices& prices : {DrawPrices{}, DrawPrices::Software()}) {
    const Picture picture = Capture([&](Batch& batch) {
      batch.SetPrices(prices);
      batch.AddQuad({{}, Vec2(100)}, {}, {}, {&green, kWhite});
      batch.AddQuad({{}, {50, 100}}, {}, {}, {nullptr, kRed});
      batch.AddQuad({{25, 0}, {75, 50}}, {}, {}, {nullptr, kBlue.WithAlpha(0.5f)});
      batch.AddQuad({{0, 75}, {25, 100}}, {}, {}, {nullptr, kWhite});
      batch.AddQuad({{0, 50}, {25, 75}}, {}, {}, {&green, kWhite.WithAlpha(0.5f)});
    });
    EXPECT_THAT(picture.At(40, 60), LooksLike(kRed));
    EXPECT_THAT(picture.At(10, 60), LooksLike(Color{0.5f, 0.5f, 0}));
    EXPECT_THAT(picture.At(60, 60), LooksLike(kGreen));
    EXPECT_THAT(picture.At(30, 20), LooksLike(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(picture.At(60, 20), LooksLike(Color{0, 0.5f, 0.5f}));
    EXPECT_THAT(picture.At(10, 90), LooksLike(kWhite));
  }
}

// The copy at half size is made only for a picture drawn below half size, from what the device has already.
TEST_F(RendererTest, APictureGetsItsHalfOnlyOnceDrawnBelowHalfSize) {
  constexpr int kSide = 64;
  int fetches = 0;
  const Texture picture{kSide, kSide, [&] {
                          ++fetches;
                          std::string pixels;
                          for (int i = 0; i < kSide * kSide; ++i) pixels += std::string{0, '\xff', 0, '\xff'};
                          return pixels;
                        }};
  Service<OffscreenDisplay>();
  GraphicsDevice device;
  constexpr size_t kBytes = size_t{4} * kSide * kSide;
  for (const auto& [side, bytes] :
       {std::pair{64.0f, kBytes}, {40.0f, kBytes}, {20.0f, kBytes * 5 / 4}, {64.0f, kBytes * 5 / 4}}) {
    Frame frame{kBlack};
    frame.batch.SetView({{}, Vec2(100)});
    frame.batch.AddQuad({{}, Vec2(side)}, {{}, Vec2(1)}, {}, {&picture});
    const Picture shown = device.Capture(frame, Vec2(100));
    EXPECT_THAT(shown.At(side / 2, side / 2), LooksLike(kGreen)) << side;
    EXPECT_EQ(device.PictureBytes(), bytes) << side;
  }
  EXPECT_EQ(fetches, 1);
}

TEST_F(RendererTest, ClipsTurnedQuadsAndSkipsWhatCannotBeSeen) {
  const Rect square = Rect::Around({}, Vec2(60));
  const Picture picture = Capture([&](Batch& batch) {
    batch.AddQuad(square, {}, {.origin = {200, 0}}, {});
    batch.AddQuad(square, {}, {}, {.tint = kRed.WithAlpha(0)});
    EXPECT_TRUE(batch.Calls().empty());
    batch.SetClip(Rect{{20, 20}, {60, 90}});
    batch.AddQuad(square, {}, Affine::FromPose({50, 50}, 45, Vec2(1)), {});
  });
  EXPECT_THAT(picture.At(59, 50), LooksLike(kWhite));
  EXPECT_THAT(picture.At(60, 50), LooksLike(kBlack));
  EXPECT_THAT(picture.At(22, 22), LooksLike(kBlack));
}

TEST_F(RendererTest, TextHasItsLettersOverItsOutlineAndDrop) {
  Mesh mesh;
  TextLayout("I", {.size = 60, .outlineColor = kRed, .outlineWidth = 6, .drop = 10}, {{}, Vec2(100)})
      .AddTo(mesh);
  const Picture picture = Capture([&](Batch& batch) { batch.Add(mesh, {}, {&TextLayout::GlyphTexture()}); });
  EXPECT_THAT(picture.At(50, 50), LooksLike(kWhite));
  EXPECT_THAT(picture.At(50, 73), LooksLike(kRed));
  EXPECT_THAT(picture.At(50, 82), LooksLike(kBlack));
  EXPECT_THAT(picture.At(50, 18), LooksLike(kRed));
}

// Letters laid out before the glyph texture grows keep their place in it, and those after it find theirs.
TEST_F(RendererTest, TextStaysRightAsTheGlyphTextureGrows) {
  const auto draw = [](std::string_view text) {
    Mesh mesh;
    TextLayout(text, {.size = 60}, {{}, Vec2(100)}).AddTo(mesh);
    return [mesh](Batch& batch) { batch.Add(mesh, {}, {&TextLayout::GlyphTexture()}); };
  };
  const auto letter = draw("I");
  const Picture before = Capture(letter);
  ASSERT_THAT(before.At(50, 50), LooksLike(kWhite));

  const Texture& glyphs = TextLayout::GlyphTexture();
  const int firstHeight = glyphs.height;
  const FontPtr font = Font::Default();
  constexpr char32_t kLaidOutLast = U'\u5173';
  for (char32_t code = U'\u4e00'; code <= U'\u9fff' && glyphs.height == firstHeight; ++code) {
    if (code != kLaidOutLast && font->faces.back()->Has(code)) Service<GlyphAtlas>().Find(*font, code);
  }
  ASSERT_GT(glyphs.height, firstHeight) << "too few characters to fill the glyph texture";

  EXPECT_TRUE(Capture(letter).rgba == before.rgba);
  const Picture last = Capture(draw("\u5173"));
  int inked = 0;
  for (int y = 0; y < last.height; ++y) {
    for (int x = 0; x < last.width; ++x) inked += last.At(x, y).g > 0.5f;
  }
  EXPECT_GT(inked, 200);
  EXPECT_THAT(last.At(2, 2), LooksLike(kBlack));
}

TEST_F(RendererTest, ALineKeepsItsWidthRoundACorner) {
  Spawn(R"({"LineRenderer": {"points": [[10, 10], [60, 10], [60, 10], [60, 40], [90, 40]], "width": 5,
                             "widthMultiplier": 2}})");
  const Picture picture = TakePicture();
  EXPECT_THAT(picture.At(30, 14), LooksLike(kWhite));
  EXPECT_THAT(picture.At(30, 16), LooksLike(kBlack));
  EXPECT_THAT(picture.At(56, 43), LooksLike(kWhite));
}

TEST_F(RendererTest, ReportsVisibilityWithoutDrawing) {
  SceneObject& object = AddSquare({110, 50}, kRed)->Host();
  const auto watcher = object.Add<Watcher>();
  Step();
  EXPECT_EQ(watcher->calls, "");
  object.SetPosition({104, 50});
  Step(2);
  camera->Host().Translate({-10, 0});
  Step();
  object.SetPosition({50, 50});
  Step();
  object.SetActive(false);
  EXPECT_EQ(watcher->calls, "+-+-");
  EXPECT_EQ(FindService<OffscreenDisplay>(), nullptr);
}

}  // namespace
}  // namespace engine
