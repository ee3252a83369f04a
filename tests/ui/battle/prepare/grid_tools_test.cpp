/*
 * Presses the buttons of the grid authoring tools and reads back the scene objects that they
 * build. Make puts a tool on the fixture's stage with a pattern for its cells, a test sets what
 * else it needs, and PressButton builds at once. Cells are then found by name, row before column,
 * so Item2-4 is row 2, column 4. The last test works a tool through pointer and frames instead.
 */
#include "ui/battle/prepare/authoring/grid_tools.h"

#include "data/hub_test.h"
#include "engine/core/application.h"
#include "engine/input/pointer.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"

namespace test {
namespace {

using namespace tarnwick;

class GridTools : public HubTest {
 public:
  template <class Tool>
  Tool& Make() {
    Tool& tool = *_stage->Add<Tool>();
    tool.gridItem = SceneObject::Create("Pattern", _stage);
    tool.offset = {5, 5};
    const ObjectHandle bg = SceneObject::Create("bg", tool.gridItem);
    for (const char* name : {"in_hor", "in_vert", "out"}) SceneObject::Create(name, bg);
    for (const char* side : {"out_left", "out_right", "out_top", "out_bottom"})
      SceneObject::Create(side, bg->Find("out"));
    return tool;
  }

  Vec2 PositionOf(std::string_view cell) const { return _stage->Require(cell)->LocalPosition(); }

  const ObjectHandle _stage = SceneObject::Create("Stage");
};

// Squares of 100 with gaps of 5 make a step of 105. Columns 0 to 4 are centred on x 0, from -210
// to 210, while rows rise from half a square: row 2 lies at 50 + 2 * 105 = 260.
TEST_F(GridTools, TheBackpackStandsOnTheOrigin) {
  Make<BackpackageCreate>().PressButton();
  EXPECT_EQ(PositionOf("Item0-0"), Vec2(-210, 50));
  EXPECT_EQ(PositionOf("Item2-4"), Vec2(210, 260));
  EXPECT_EQ(_stage->Require("Item6-4/bg")->Size(), Vec2(100));
}

// The first cell's middle sits half a square in, counted in whole units as the squares are.
TEST_F(GridTools, AnOddSquareIsHalvedInWholeUnits) {
  auto& tool = Make<BackpackageCreate>();
  tool.gridWidth = tool.gridHeight = 101;
  tool.PressButton();
  // Five squares of 101 and four gaps of 5 make 525, so the left edge is at -262.5. Adding 101 / 2
  // = 50 gives -212.5; an exact half would give -212.
  EXPECT_EQ(PositionOf("Item0-0"), Vec2(-212.5f, 50));
  EXPECT_EQ(PositionOf("Item1-0"), Vec2(-212.5f, 156));
}

TEST_F(GridTools, ATemplateIsCentredWithoutItsRowGaps) {
  Make<BackpackageTemplate3D>().PressButton();
  EXPECT_EQ(PositionOf("Item0-0"), Vec2(-14, -6));
  EXPECT_EQ(PositionOf("Item1-2"), Vec2(0, 1));
}

TEST_F(GridTools, ACarsRackIsFramedOnItsOuterSides) {
  auto& tool = Make<GeneralBagCarGrid>();
  tool.gridParent = _stage;
  tool.gridMartix[0] = {0, 1, 1, 1, 0};
  tool.PressButton();
  std::vector<std::string> frames;
  for (const ObjectHandle cell : _stage->Require("Grid")->Children()) {
    std::string& shown = frames.emplace_back(cell->name);
    for (const ObjectHandle side : cell->Require("bg/out")->Children()) {
      // Cuts off the leading "out", so that an active out_left adds _left. The middle cell has
      // neighbours on both sides and shows only top and bottom.
      if (side->IsActive()) shown += side->name.substr(3);
    }
  }
  EXPECT_EQ(frames, (std::vector<std::string>{"Item0-1_left_top_bottom", "Item0-2_top_bottom",
                                              "Item0-3_right_top_bottom"}));
}

TEST_F(GridTools, ARectangleIsMarkedAndMeasuredInTheWorld) {
  LocalToWorldPoint& tool = *_stage->Add<LocalToWorldPoint>();
  tool.target = _stage;
  _stage->SetSizeDelta({4, 2});
  _stage->SetLocalScale(2);
  tool.PressButton();
  EXPECT_EQ(tool.Measured(), (Rect{{-4, -2}, {4, 2}}));
  EXPECT_EQ(CurrentScene().Find("rightBottom")->Position(), Vec2(4, 2));
}

// A designer works a tool through the one button that it shows in the corner for as long as it lives.
TEST_F(GridTools, AreWorkedByTheirButtonInTheCorner) {
  Spawn(R"({"Camera": {}})");
  BackpackageCreate& tool = Make<BackpackageCreate>();
  Step();
  const ObjectHandle button = tool.Button();
  ASSERT_TRUE(button);
  EXPECT_EQ(button->Require<Text>("Button/Label")->GetText(), "初始化格子Max");
  const Vec2 middle = AuthoringTool::kButtonRect.Center();
  const Vec2 inside{middle.x, App().screenSize.y - middle.y};  // the pointer counts from the bottom
  // Press and release each get a frame of their own, so that the button sees both.
  for (const auto press : {&Pointer::Press, &Pointer::Release}) {
    (ThePointer().*press)(inside);
    Step();
  }
  EXPECT_TRUE(_stage->Find("Item6-4"));
  tool.Destroy();
  Step();
  EXPECT_FALSE(button);
}

}  // namespace
}  // namespace test
