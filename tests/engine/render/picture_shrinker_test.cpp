/*
 * Checks that pictures arriving in parts are shrunk or regrouped correctly. Shrink feeds a
 * PictureShrinker band by band and joins what comes out, and the BandMaker tests do the same with
 * byte pieces that ignore the borders of rows. In both, each band must begin where the last one
 * ended, so the joined bytes can be compared with a whole picture.
 */
#include "engine/render/picture_shrinker.h"

#include <gtest/gtest.h>

#include "engine/render/band_maker.h"

namespace engine {
namespace {

using Pixels = std::vector<uint8_t>;

// A picture whose every channel differs from pixel to pixel.
Pixels Gradient(glm::ivec2 size) {
  Pixels pixels;
  // The values repeat after 251 bytes, which matches neither a pixel nor the rows used here, so
  // shifted bytes show up.
  for (int i = 0; i < size.x * size.y * 4; ++i) pixels.push_back(static_cast<uint8_t>(i * 7 % 251));
  return pixels;
}

// Shrinks a picture handed over in bands of `bandRows` rows, and checks the bands that come out.
Pixels Shrink(const Pixels& pixels, glm::ivec2 from, glm::ivec2 to, int bandRows) {
  Pixels result;
  PictureShrinker shrinker(from, to, [&](const PixelBand& band) {
    EXPECT_EQ(band.firstRow * to.x * 4, std::ssize(result));
    EXPECT_EQ(band.bytes.size(), size_t{4} * to.x * band.rows);
    result.insert(result.end(), band.bytes.begin(), band.bytes.end());
  });
  const size_t rowBytes = size_t{4} * from.x;
  for (int row = 0; row < from.y; row += bandRows) {
    // The last band may be shorter than the others.
    const int rows = std::min(bandRows, from.y - row);
    shrinker.Add({row, rows, std::span(pixels).subspan(row * rowBytes, rows * rowBytes)});
  }
  EXPECT_EQ(result.size(), size_t{4} * to.x * to.y);
  return result;
}

TEST(PictureShrinkerTest, EachPixelIsTheAverageOfWhatItCovers) {
  // 3 x 3 to 2 x 2: the corner pixel covers a whole pixel, half of two others and a quarter of the middle.
  Pixels pixels(3 * 3 * 4, 0);
  pixels[0] = 200;          // red of the top left
  pixels[4 * 4 + 1] = 200;  // green of the middle
  const Pixels shrunk = Shrink(pixels, {3, 3}, {2, 2}, 3);
  // Each new pixel covers 1.5 by 1.5 old ones, an area of 2.25. The red pixel lies wholly inside,
  // 200 / 2.25 or about 89, and each corner gets a quarter of the green one, about 22. Alpha is 0
  // throughout, so the colours are not weighted by it.
  EXPECT_NEAR(shrunk[0], 200 * 4 / 9, 1);
  for (int corner = 0; corner < 4; ++corner) EXPECT_NEAR(shrunk[corner * 4 + 1], 200 / 9, 1);
  EXPECT_EQ(shrunk[4], 0);  // the top right has nothing of the top left
}

// The shares of the covered pixels must add up to exactly one, or rounding would turn 255 into 254
// or lose the 1. The sizes include uneven ratios, a single pixel, and one side left as it is.
TEST(PictureShrinkerTest, KeepsAFlatColourExactlyAtAnySize) {
  for (const auto& [from, to] : std::vector<std::pair<glm::ivec2, glm::ivec2>>{{{3, 3}, {2, 2}},
                                                                               {{1056, 7}, {704, 5}},
                                                                               {{10, 10}, {1, 1}},
                                                                               {{17, 3}, {17, 1}},
                                                                               {{5, 9}, {3, 9}}}) {
    Pixels flat;
    for (int i = 0; i < from.x * from.y; ++i) flat.insert(flat.end(), {255, 128, 1, 255});
    const Pixels shrunk = Shrink(flat, from, to, 2);
    for (size_t i = 0; i < shrunk.size(); i += 4)
      ASSERT_EQ(Pixels(shrunk.begin() + i, shrunk.begin() + i + 4), (Pixels{255, 128, 1, 255})) << i;
  }
}

TEST(PictureShrinkerTest, GivesTheSameWhateverTheBands) {
  const glm::ivec2 from{41, 37}, to{27, 25};
  const Pixels pixels = Gradient(from);
  const Pixels whole = Shrink(pixels, from, to, from.y);
  // Output rows often need input rows from two bands, so the shrinker must carry partial sums
  // across. With 36 rows the last band holds just one.
  for (const int rows : {1, 2, 5, 36}) EXPECT_EQ(Shrink(pixels, from, to, rows), whole) << rows;
}

TEST(PictureShrinkerTest, RefusesToGrow) {
  // The constructor itself throws, for growth along either side and for an empty result, so the
  // missing receiver is never called.
  EXPECT_THROW(PictureShrinker({4, 4}, {5, 4}, {}), std::invalid_argument);
  EXPECT_THROW(PictureShrinker({4, 4}, {4, 0}, {}), std::invalid_argument);
}

TEST(BandMakerTest, GathersPiecesOfAnyLengthIntoWholeRows) {
  const glm::ivec2 size{300, 400};  // a band holds fewer rows than the picture
  const Pixels pixels = Gradient(size);
  const std::string_view all(reinterpret_cast<const char*>(pixels.data()), pixels.size());
  // The first size takes the whole picture of 480,000 bytes at once, the second cuts through
  // pixels, and the third holds ten rows of 1,200 bytes and part of another.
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
  // 13 of the 24 bytes still fit, so only Finish can tell that some are missing.
  EXPECT_TRUE(tooShort.Add(row + "x"));
  EXPECT_FALSE(tooShort.Finish());
  int bands = 0;
  BandMaker tooLong({3, 2}, [&](const PixelBand&) { ++bands; });
  EXPECT_TRUE(tooLong.Add(row));
  // This would make 25 bytes, one more than the picture holds.
  EXPECT_FALSE(tooLong.Add(row + "x"));
  EXPECT_EQ(bands, 0);
}

}  // namespace
}  // namespace engine
