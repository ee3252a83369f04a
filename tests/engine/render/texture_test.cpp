#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include "engine/render/sprite.h"

namespace engine {
namespace {

TEST(TextureTest, APageIsUploadedAtTheSizeItIsDrawn) {
  // At half the art's screen a page of 0.75 pixels to a unit shows its sprites at two thirds of their pixels.
  const Vec2 half = kArtCanvas / 2.0f;
  const Texture page{.width = 900, .height = 301, .pixelsPerUnit = 0.75f};
  const Texture picture{.width = 900, .height = 301};
  const struct {
    const Texture& texture;
    Vec2 screen;
    float magnification;
    glm::ivec2 size;
  } cases[] = {
      {page, half, 0.5f, {600, 201}},        // drawn at its sprites' own size or smaller
      {page, half, 0.68f, {600, 201}},       // a little larger is as sharp
      {page, half, 1.0f, {900, 301}},        // drawn larger: one of its sprites is enlarged
      {page, kArtCanvas, 0.5f, {900, 301}},  // the full screen needs all its pixels
      {page, Vec2(108, 192), 0.0f, {120, 41}},
      {picture, half, 0.1f, {900, 301}},  // a picture without its density is never shrunk
  };
  for (const auto& [texture, screen, magnification, size] : cases)
    EXPECT_EQ(UploadSize(texture, screen, magnification), size) << screen.x << " " << magnification;
}

TEST(TextureTest, APictureGivenInBandsIsReadWhole) {
  const Texture picture{.width = 2, .height = 3, .readBands = [](const BandSink& sink) {
                          const std::vector<uint8_t> rows{1, 2,  3,  4,  5,  6,  7,  8,
                                                          9, 10, 11, 12, 13, 14, 15, 16};
                          sink({0, 2, rows});
                          sink({2, 1, std::span(rows).first(8)});
                        }};
  EXPECT_EQ(ReadAllPixels(picture), PixelBytes("\1\2\3\4\5\6\7\10\11\12\13\14\15\16\17\20\1\2\3\4\5\6\7\10"));
}

}  // namespace
}  // namespace engine
