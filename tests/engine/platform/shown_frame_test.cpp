/*
 * Checks when a frame can be skipped because the screen already shows it. WouldShowTheSame both
 * compares and remembers: each call sets what the next one is compared with, so the order of the
 * calls matters.
 */
#include "engine/platform/shown_frame.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"

namespace engine {
namespace {

TEST(ShownFrameTest, AFrameIsTheSameOnlyWhenEverythingItDrawsIs) {
  Texture picture{1, 1}, other{1, 1};
  const auto make = [&](const Texture* texture, Vec2 corner) {
    Frame frame;
    frame.batch.SetView({{}, Vec2(100)});
    frame.batch.AddQuad({corner, corner + Vec2(10)}, {{}, Vec2(1)}, {}, {texture});
    return frame;
  };
  const Rect window{{}, Vec2(100)};
  const Frame first = make(&picture, {});
  Frame moved = make(&picture, {1, 0});
  Frame fetching = make(&picture, {});
  fetching.fetchAhead.push_back(&other);
  Frame darker = make(&picture, {});
  darker.background = Color{0, 0, 0};

  ShownFrame shown;
  EXPECT_FALSE(shown.WouldShowTheSame(first, window));
  // This is a separate frame with equal contents, so frames are compared by what they draw and not
  // by address.
  EXPECT_TRUE(shown.WouldShowTheSame(make(&picture, {}), window));
  // The temporary frame in this list lives as long as the list, because the reference member binds
  // to it directly.
  const struct {
    const char* change;
    const Frame& frame;
    Rect window;
  } changes[] = {{"moved", moved, window},
                 {"another picture", make(&other, {}), window},
                 {"fetching ahead", fetching, window},
                 {"background", darker, window},
                 {"window", first, {{}, Vec2(50)}}};
  for (const auto& [change, frame, where] : changes) {
    EXPECT_FALSE(shown.WouldShowTheSame(frame, where)) << change;
    EXPECT_FALSE(shown.WouldShowTheSame(first, window)) << change;  // and back
  }

  // The texture keeps its address, so comparing pointers to textures alone would miss this change.
  picture.uploaded = std::make_unique<GpuTexture>();  // a new picture where the last one was
  EXPECT_FALSE(shown.WouldShowTheSame(first, window));
  EXPECT_TRUE(shown.WouldShowTheSame(first, window));
  shown.Forget();
  EXPECT_FALSE(shown.WouldShowTheSame(first, window));
}

}  // namespace
}  // namespace engine
