#include "engine/text/text_layout.h"

#include "support/engine_test.h"

namespace engine {
namespace {

class TextLayoutTest : public test::EngineTest {
 protected:
  static TextLayout Set(std::string_view text, Vec2 box, const TextStyle& style = {}) {
    return {text, style, {{}, box}};
  }
  static float WidthOf(std::string_view text) { return TextLayout::Measure(text, {}).x; }
};

TEST_F(TextLayoutTest, BreaksLinesWhereEachScriptAllows) {
  struct Case {
    const char* text;
    const char* room;
    const char* widestLine;
    int lines;
  };
  // A lone last word or character takes one from the line above when that keeps the number of lines. Of the
  // settings with as few lines, the evenest wins unless it breaks after an adverb (也, 很) or where a comma
  // gives a pause nearby.
  for (const Case& c :
       {Case{"wide road on", "wide road o", "road on", 2}, Case{"a\n\nbb", "bbbb", "bb", 3},
        Case{"well-made", "well-mad", "made", 2}, Case{"一二三四五", "一二三", "一二三", 2},
        Case{"一二三四", "一二三", "三四", 2}, Case{"一二三。", "一二三", "一二", 2},
        Case{"가나 다라", "가나 다", "가나", 2}, Case{"Win 40 coins", "Win 40 co", "40 coins", 2},
        Case{"奖励也很丰厚", "奖励也很", "也很丰厚", 2},
        Case{"甲乙，丙丁戊己庚", "甲乙，丙丁戊", "丙丁戊己庚", 2}}) {
    const TextLayout layout = Set(c.text, {WidthOf(c.room), 500});
    EXPECT_EQ(layout.LineCount(), c.lines) << c.text;
    EXPECT_NEAR(layout.Size().x, WidthOf(c.widestLine), 0.01f) << c.text;
    EXPECT_FALSE(layout.Overflows()) << c.text;
  }
}

TEST_F(TextLayoutTest, ShrinksToFitButNoFurtherThanAllowed) {
  const Vec2 box(WidthOf("Refresh") * 0.7f, 200);
  EXPECT_TRUE(Set("Refresh", box).Overflows());
  const TextLayout shrunk = Set("Refresh", box, {.minSize = 20});
  EXPECT_FALSE(shrunk.Overflows());
  EXPECT_EQ(shrunk.LineCount(), 1);
  EXPECT_NEAR(shrunk.FontSize(), 27, 1.1f);
  const TextLayout stuck = Set("Refresh", box, {.minSize = 36});
  EXPECT_TRUE(stuck.Overflows());
  EXPECT_EQ(stuck.FontSize(), 36);
}

TEST_F(TextLayoutTest, ColourTagsNestAndMalformedOnesStayText) {
  const Color white, red{1, 0, 0}, green{0, 1, 0};
  Mesh mesh;
  Set("a<color=#ff0000>b<color=#00ff00>c</color>d</color>e", {900, 90}, {.outlineWidth = 0}).AddTo(mesh);
  std::vector<Color> colors;
  for (size_t i = 0; i < mesh.vertices.size(); i += 4) colors.push_back(mesh.vertices[i].color);
  EXPECT_EQ(colors, (std::vector{white, red, green, red, white}));
  EXPECT_GT(WidthOf("<color=#xyz>a"), 3 * WidthOf("a"));
}

TEST_F(TextLayoutTest, ReportsEachMissingCharacterOnce) {
  EXPECT_EQ(Set("Tiếng Việt: Đặng Hữu Ưởng\n", {900, 90}).MissingGlyphs(), "");
  EXPECT_EQ(Set("aאbא\xff", {900, 90}).MissingGlyphs(), "א\xff");
}

}  // namespace
}  // namespace engine
