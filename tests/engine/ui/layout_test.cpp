/*
 * Checks how sizes and positions are worked out: by the canvas scaler, by rows, grids and fitters,
 * and by scrolling lists. Most tests spawn a tree, run a frame with Step so that the layout
 * settles, and compare positions with values worked out by hand. The scrolling tests share AddList
 * and AddRows, where each row is 100 high, so ten rows in a list of 400 leave 600 to scroll.
 */
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/canvas_test.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

using test::IsAt;

class LayoutTest : public test::CanvasTest {
 public:
  // A list 400 high whose content is as high as its rows.
  ObjectHandle AddList() {
    // The content hangs from the top by its upper edge, so its anchored y is the distance
    // scrolled: 0 at the top, 600 at the end of ten rows.
    return Add(R"({"size": 400, "ScrollView": {}, "HitArea": {}, "/Bar": {"Scrollbar": {}},
        "/Viewport": {"inset": 0, "ClipRect": {}, "/Content": {"anchor": "stretch-top", "pivot": [0.5, 1],
            "VerticalLayout": {}, "SizeFitter": {"height": true}}}})");
  }
  void AddRows(ObjectHandle content, int count) {
    for (int i = 0; i < count; ++i) Spawn(R"({"size": 100})", content);
  }
};

TEST_F(LayoutTest, TheScalerKeepsTheReferenceWidthOrHeightAndFillsTheCamera) {
  EXPECT_NEAR(canvas->WorldRect().Size().y, 10, 1e-4);
  App().screenSize = {540, 1200};
  Step();
  // The reference height of 1920 is kept first: the scale is 1200 / 1920 = 0.625, and 540 / 0.625
  // = 864. With a match of 0 the width of 1080 is kept, so the scale is 0.5 and the height 2400.
  EXPECT_THAT(canvas->Size(), IsAt(864, 1920));
  canvas->Get<CanvasScaler>()->SetMatch(0);
  EXPECT_THAT(canvas->Size(), IsAt(1080, 2400));
  EXPECT_EQ(canvas->Get<Canvas>()->ScaleFactor(), 0.5f);
  EXPECT_THAT(ScreenRectOf(*canvas).max, IsAt(540, 1200));
}

TEST_F(LayoutTest, ARowSkipsInactiveChildrenAndActsOnlyOnChange) {
  const auto row = Add(R"({"size": [400, 100], "HorizontalLayout": {"spacing": 20},
      "/A": {"size": 100}, "/B": {"size": 100, "active": false}, "/C": {"size": 60, "pivot": 0},
      "/Backdrop": {"size": 500, "IgnoreLayout": {}}})");
  RebuildLayout(*row);
  // A and C with one gap take 100 + 20 + 60 = 180 and start at -90, so the middle of A is at -40.
  // C starts at 30 and has its pivot in its lower left corner, hence -30 for y.
  EXPECT_THAT(row->Find("A")->LocalPosition(), IsAt(-40, 0));
  EXPECT_THAT(row->Find("C")->LocalPosition(), IsAt(30, -30));
  // A position set by hand is no change to the row, so it stays until B joins. Then the row takes
  // 300, starts at -150 and puts A at -100.
  row->Find("A")->SetLocalPosition({7, 7});
  Step();
  EXPECT_THAT(row->Find("A")->LocalPosition(), IsAt(7, 7));
  row->Find("B")->SetActive(true);
  Step();
  EXPECT_THAT(row->Find("A")->LocalPosition(), IsAt(-100, 0));
}

TEST_F(LayoutTest, NestedFittersSettleInOneFrame) {
  const auto page =
      Add(R"({"size": [340, 0], "VerticalLayout": {"padding": 10}, "SizeFitter": {"height": true},
      "/Grid": {"anchor": "stretch-x", "GridLayout": {"spacing": 20, "centerRows": true}, "SizeFitter": {"height": true}},
      "/Note": {"size": [150, 0], "Text": {"text": "one two three four"}, "SizeFitter": {"height": true}}})");
  const auto grid = page->Find("Grid");
  AddRows(grid, 4);
  Step();
  const auto note = page->Find<Text>("Note");
  // Three cells of 100 and two gaps of 20 fill 340 exactly, so four cells need two rows: 100 + 20
  // + 100 = 220. The fourth is alone in its row and centred at x = 0.
  EXPECT_THAT(grid->Size(), IsAt(340, 220));
  EXPECT_THAT(grid->Child(3)->LocalPosition(), IsAt(0, -60));
  EXPECT_GT(note->Layout().LineCount(), 1);
  EXPECT_EQ(note->Layout().FontSize(), note->Style().size);
  // The page adds a padding of 10 above and below the grid's 220, hence 240.
  EXPECT_NEAR(page->Size().y, 240 + note->Host().Size().y, 0.05);
}

TEST_F(LayoutTest, AScrollPositionHoldsForContentThatIsNotLaidOutYet) {
  const auto list = AddList();
  const auto content = list->Find("Viewport/Content");
  // The value is set while the content is still empty, and must hold once the rows give it
  // something to scroll.
  list->Find<Scrollbar>("Bar")->SetValue(0);
  AddRows(content, 10);
  Step();
  EXPECT_THAT(content->AnchoredPosition(), IsAt(0, 600));
}

TEST_F(LayoutTest, AListFollowsTheFingerGlidesAndSpringsBackAlsoWhilePaused) {
  Time::SetScale(0);
  const auto list = AddList();
  const auto content = list->Find("Viewport/Content");
  AddRows(content, 10);
  Press({0, -150});
  // The finger goes up 300 in steps of 50, and the content follows by the same 300. The sideways
  // part is ignored.
  for (int i = 1; i <= 6; ++i) Move({i * 5, -150 + i * 50});
  EXPECT_THAT(content->AnchoredPosition(), IsAt(0, 300));
  Release({30, 150});
  // The glide has to end at the limit of 600, even with the time scale at 0.
  RunFor(2);
  EXPECT_THAT(content->AnchoredPosition(), IsAt(0, 600));

  list->Get<ScrollView>()->vertical = false;
  Press({0, 0});
  Release({0, -100});
  EXPECT_THAT(content->AnchoredPosition(), IsAt(0, 600));
}

}  // namespace
}  // namespace engine
