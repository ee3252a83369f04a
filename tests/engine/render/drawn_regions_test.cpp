#include "engine/render/drawn_regions.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Texel = std::array<uint8_t, 4>;
constexpr Texel kClear{}, kFaint{0, 0, 0, 1}, kHalf{64, 0, 0, 128}, kOpaque{0, 255, 0, 255};

// A picture of `size` texels, each as `texelAt` says.
PictureCells CellsOf(glm::ivec2 size, const std::function<Texel(int x, int y)>& texelAt) {
  std::vector<uint8_t> texels;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) std::ranges::copy(texelAt(x, y), std::back_inserter(texels));
  }
  PictureCells cells(size);
  // In two bands, as a large picture comes.
  const int firstRows = size.y / 2;
  cells.Add({0, firstRows, std::span(texels).first(size_t{4} * size.x * firstRows)});
  cells.Add({firstRows, size.y - firstRows, std::span(texels).subspan(size_t{4} * size.x * firstRows)});
  cells.Finish();
  return cells;
}

// Clear but for the texels that `isFilled` picks, which have only their alpha set, to 1.
PictureCells CellsOf(glm::ivec2 size, const std::function<bool(int x, int y)>& isFilled) {
  return CellsOf(size, [&](int x, int y) { return isFilled(x, y) ? kFaint : kClear; });
}

TEST(PictureCellsTest, AreClearOrOpaqueOnlyWhereNoTexelWithinReachIsOtherwise) {
  // 64 by 32 texels, clear but for one at (40, 20) that holds only a colour byte, no alpha; and opaque but
  // for one there just below full alpha.
  const auto isOdd = [](int x, int y) { return x == 40 && y == 20; };
  const PictureCells clear = CellsOf({64, 32}, [&](int x, int y) { return isOdd(x, y) ? Texel{1} : kClear; });
  const PictureCells opaque = CellsOf({64, 32}, [&](int x, int y) {
    return isOdd(x, y) ? Texel{255, 255, 255, 254} : kOpaque;
  });
  const auto uvOf = [](Vec2 from, Vec2 to) { return Rect{from / Vec2(64, 32), to / Vec2(64, 32)}; };
  struct Case {
    Rect uv;
    float margin;
    bool isSo;
  };
  const Case cases[] = {
      {uvOf({0, 0}, {31, 15}), 0, true},      // its own square is the next one along and down
      {uvOf({0, 0}, {33, 17}), 0, false},     // touches the texel's square
      {uvOf({0, 0}, {31, 15}), 2, false},     // reaches into it
      {uvOf({48, 0}, {64, 32}), 0, true},     // beside it
      {uvOf({100, 40}, {120, 50}), 0, true},  // past the corner the edges repeat, and they are clear there
      {uvOf({35, 40}, {45, 50}), 0, false},   // below the picture, under the texel
      {{Vec2(0.5f), Vec2(0.4f)}, 0, false},   // an empty rectangle says nothing
      {{Vec2(NAN), Vec2(1)}, 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(clear.IsClear(c.uv, c.margin), c.isSo) << c.uv.min.x * 64 << ", " << c.uv.min.y * 32;
    EXPECT_EQ(opaque.IsOpaque(c.uv, c.margin), c.isSo) << c.uv.min.x * 64 << ", " << c.uv.min.y * 32;
    EXPECT_FALSE(clear.IsOpaque(c.uv, c.margin));
    EXPECT_FALSE(opaque.IsClear(c.uv, c.margin));
  }
  EXPECT_FALSE(PictureCells().IsClear({{}, Vec2(1)}, 0)) << "without any bands nothing is known";
  EXPECT_FALSE(PictureCells().IsOpaque({{}, Vec2(1)}, 0));
}

// A screen of 256 by 128 pixels, four squares by two, filled by one picture of 256 by 128 texels.
class DrawnRegionsTest : public testing::Test {
 protected:
  DrawnRegions Find(const PictureCells& cells, const PixelRect& viewport = {{}, {256, 128}},
                    bool atFullAlpha = false) {
    batch.SetView({{}, Vec2(1)});
    if (batch.Calls().empty()) batch.AddQuad({{}, Vec2(1)}, {{}, Vec2(1)}, {}, {&picture});
    return FindDrawnRegions(batch, batch.Calls().back(), cells, 2, viewport, atFullAlpha);
  }

  Texture picture{.width = 256, .height = 128};
  Batch batch;
};

TEST_F(DrawnRegionsTest, LeavesOutTheSquaresThatSampleOnlyClearTexels) {
  const glm::ivec2 size(256, 128);
  struct Case {
    const char* name;
    std::function<bool(int x, int y)> isFilled;
    std::vector<PixelRect> drawn;
    int skippedSquares;
  };
  // Texture coordinates run down from the top, pixels up from the bottom.
  const std::vector<Case> cases = {
      {"all clear", [](int, int) { return false; }, {}, 8},
      {"all filled", [](int, int) { return true; }, {{{0, 0}, {256, 128}}}, 0},
      {"the right half, whose edge the squares beside it reach",
       [](int x, int) { return x >= 128; },
       {{{64, 0}, {192, 128}}},
       2},
      {"a column in the middle, once for both rows",
       [](int x, int) { return x >= 100 && x < 150; },
       {{{64, 0}, {128, 128}}},
       4},
      {"one texel in the top left corner",
       [](int x, int y) { return x == 0 && y == 0; },
       {{{0, 64}, {64, 64}}},
       7},
      {"the two ends of the bottom row, apart",
       [](int x, int y) { return y == 127 && (x == 0 || x == 255); },
       {{{0, 0}, {64, 64}}, {{192, 0}, {64, 64}}},
       6},
  };
  for (const Case& c : cases) {
    const DrawnRegions regions = Find(CellsOf(size, c.isFilled));
    EXPECT_EQ(regions.drawn, c.drawn) << c.name;
    EXPECT_EQ(regions.skippedPixels, int64_t{c.skippedSquares} * 64 * 64) << c.name;
  }
}

TEST_F(DrawnRegionsTest, CountsSquaresFromTheFramebuffersCornerAndCutsThemToTheViewport) {
  // The picture drawn at 100 by 50 pixels from (40, 30): squares begin at 0 and 64 along both sides, and the
  // column filled at its left is one square wide in both rows.
  const DrawnRegions regions =
      Find(CellsOf({256, 128}, [](int x, int) { return x < 10; }), {{40, 30}, {100, 50}});
  EXPECT_EQ(regions.drawn, (std::vector<PixelRect>{{{40, 30}, {24, 50}}}));
  EXPECT_EQ(regions.skippedPixels, 76 * 34 + 76 * 16);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(DrawnRegionsTest, HidesWithoutBlendingOnlyWhereEveryTriangleSamplesOnlyOpaqueTexelsAtFullAlpha) {
  // Opaque at the left, half clear at the right.
  const PictureCells halves = CellsOf({256, 128}, [](int x, int) { return x < 128 ? kOpaque : kHalf; });
  const DrawnRegions atFullAlpha = Find(halves, {{}, {256, 128}}, true);
  EXPECT_EQ(atFullAlpha.drawn,
            (std::vector<PixelRect>{{{0, 0}, {64, 128}, true}, {{64, 0}, {192, 128}, false}}));
  EXPECT_EQ(atFullAlpha.hidingPixels, 64 * 128);
  const DrawnRegions faded = Find(halves, {{}, {256, 128}}, false);
  EXPECT_EQ(faded.drawn, (std::vector<PixelRect>{{{0, 0}, {256, 128}}}));
  EXPECT_EQ(faded.hidingPixels, 0);

  // Over the whole screen the opaque left quarter of a picture, and over its left half, later in the same
  // call, the clear right quarter: there the clear pixels must not overwrite the opaque ones.
  batch.Clear();
  batch.SetView({{}, Vec2(1)});
  batch.AddQuad({{}, Vec2(1)}, {{}, {0.25f, 1}}, {}, {&picture});
  batch.AddQuad({{}, {0.5f, 1}}, {{0.75f, 0}, Vec2(1)}, {}, {&picture});
  const DrawnRegions overlaid = Find(
      CellsOf({256, 128}, [](int x, int) { return x < 128 ? kOpaque : kClear; }), {{}, {256, 128}}, true);
  EXPECT_EQ(overlaid.drawn,
            (std::vector<PixelRect>{{{0, 0}, {128, 128}, false}, {{128, 0}, {128, 128}, true}}));
}

}  // namespace
}  // namespace engine
