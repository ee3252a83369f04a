#include "engine/render/drawn_regions.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A picture of `size` texels, clear but for the texels that `isFilled` picks, which have one byte set.
ClearCells CellsOf(glm::ivec2 size, const std::function<bool(int x, int y)>& isFilled, int byte = 3) {
  std::vector<uint8_t> texels(size_t{4} * size.x * size.y, 0);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      if (isFilled(x, y)) texels[(size_t{4} * (y * size.x + x)) + byte] = 1;
    }
  }
  ClearCells cells(size);
  // In two bands, as a large picture comes.
  const int firstRows = size.y / 2;
  cells.Add({0, firstRows, std::span(texels).first(size_t{4} * size.x * firstRows)});
  cells.Add({firstRows, size.y - firstRows, std::span(texels).subspan(size_t{4} * size.x * firstRows)});
  cells.Finish();
  return cells;
}

TEST(ClearCellsTest, IsClearOnlyWhereNoTexelWithinReachHoldsAByte) {
  // 64 by 32 texels, one texel at (40, 20) holding only a colour byte, no alpha.
  const ClearCells cells = CellsOf(
      {64, 32}, [](int x, int y) { return x == 40 && y == 20; }, 0);
  const auto uvOf = [](Vec2 from, Vec2 to) { return Rect{from / Vec2(64, 32), to / Vec2(64, 32)}; };
  struct Case {
    Rect uv;
    float margin;
    bool isClear;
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
    EXPECT_EQ(cells.IsClear(c.uv, c.margin), c.isClear) << c.uv.min.x * 64 << ", " << c.uv.min.y * 32;
  }
  EXPECT_FALSE(ClearCells().IsClear({{}, Vec2(1)}, 0)) << "without any bands nothing is known";
}

// A screen of 256 by 128 pixels, four squares by two, filled by one picture of 256 by 128 texels.
class DrawnRegionsTest : public testing::Test {
 protected:
  DrawnRegions Find(const ClearCells& cells, const PixelRect& viewport = {{}, {256, 128}}) {
    batch.SetView({{}, Vec2(1)});
    batch.AddQuad({{}, Vec2(1)}, {{}, Vec2(1)}, {}, {&picture});
    return FindDrawnRegions(batch, batch.Calls().back(), cells, 2, viewport);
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
