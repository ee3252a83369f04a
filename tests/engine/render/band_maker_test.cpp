#include "engine/render/band_maker.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Pixels = std::vector<uint8_t>;

// A picture whose every channel differs from pixel to pixel.
Pixels Gradient(glm::ivec2 size) {
  Pixels pixels;
  for (int i = 0; i < size.x * size.y * 4; ++i) pixels.push_back(static_cast<uint8_t>(i * 7 % 251));
  return pixels;
}

TEST(BandMakerTest, GathersPiecesOfAnyLengthIntoWholeRows) {
  const glm::ivec2 size{300, 400};  // a band holds fewer rows than the picture
  const Pixels pixels = Gradient(size);
  const std::string_view all(reinterpret_cast<const char*>(pixels.data()), pixels.size());
  for (const size_t piece : {size_t{1} << 20, size_t{7}, size_t{4096 * 3 + 5}}) {
    Pixels joined;
    BandMaker bands(size, [&](const PixelBand& band) {
      EXPECT_EQ(band.firstRow * size.x * 4, std::ssize(joined));
      EXPECT_EQ(band.bytes.size(), size_t{4} * size.x * band.rows);
      joined.insert(joined.end(), band.bytes.begin(), band.bytes.end());
    });
    for (size_t at = 0; at < all.size(); at += piece) ASSERT_TRUE(bands.Add(all.substr(at, piece)));
    EXPECT_TRUE(bands.Finish());
    EXPECT_EQ(joined, pixels) << piece;
  }
}

TEST(BandMakerTest, RefusesTooFewOrTooManyBytes) {
  const std::string row(4 * 3, 'x');
  BandMaker tooShort({3, 2}, [](const PixelBand&) {});
  EXPECT_TRUE(tooShort.Add(row + "x"));
  EXPECT_FALSE(tooShort.Finish());
  int bands = 0;
  BandMaker tooLong({3, 2}, [&](const PixelBand&) { ++bands; });
  EXPECT_TRUE(tooLong.Add(row));
  EXPECT_FALSE(tooLong.Add(row + "x"));
  EXPECT_EQ(bands, 1);  // the bytes that did not fit were not handed on
  EXPECT_FALSE(tooLong.Finish());
}

}  // namespace
}  // namespace engine
