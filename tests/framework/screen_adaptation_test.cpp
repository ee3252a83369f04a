/*
 * Sets screen sizes and insets and checks where points, rectangles and bars end up. Expected
 * values follow from a design size of 1080 by 1920: pixels are turned into units by the width, and
 * extra height is shared between top and bottom.
 */
#include "engine/core/application.h"
#include "engine/ui/canvas_test.h"
#include "framework/extensions/canvas_extension.h"
#include "framework/extensions/rect_transform_extension.h"
#include "framework/extensions/transform_extensions.h"
#include "framework/extensions/vector_extension.h"
#include "framework/game_util.h"
#include "framework/safe_area_component.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using ScreenAdaptation = test::EngineTest;

TEST_F(ScreenAdaptation, PointsKeepTheirDistanceFromTheEdgesOfATallNotchedScreen) {
  using namespace Vector_Extension;
  EXPECT_EQ(GetTopAndBottomHeight(), Vec2(0, 1));
  App().screenSize = {2160, 4800};
  App().screenInsets = {.top = 200, .bottom = 80};
  // The screen is 2400 units high, 480 more than designed, so a point moves 240 away from the
  // middle and then rises by the bottom inset of 40: 900 + 240 + 40 = 1180 and -900 - 240 + 40 =
  // -1100.
  EXPECT_EQ(GetAdaptivePos({5, 900}), Vec2(5, 1180));
  EXPECT_EQ(GetAdaptivePos({5, -900}), Vec2(5, -1100));
  EXPECT_EQ(GetAdaptivePos({5, 0}), Vec2(5, 40));
  EXPECT_EQ(GetScrollAdaptivePos({5, 0}), Vec2(5, 140));

  const ObjectHandle rect = SceneObject::Create("SafeArea");
  GameUtil::SetSafeAreaRect(rect);
  EXPECT_EQ(rect->WorldRect(), (Rect{{-540, -1160}, {540, 1100}}));
  GameUtil::SetScaleRect(rect, ScaleRectType::Small);
  EXPECT_EQ(rect->LocalScale().x, 1);
  GameUtil::SetScaleRect(rect, ScaleRectType::Big);
  // Big takes the larger ratio, 2400 / 1920; Small takes that of the width, which is 1.
  EXPECT_EQ(rect->LocalScale().x, 1.25f);

  App().screenSize = {};
  // An empty screen must not lead to a division by zero; the sum is finite only if both numbers
  // are.
  EXPECT_TRUE(std::isfinite(GetAdaptivePos({0, 1}).y + GameUtil::GetAspectRatio()));
}

TEST_F(ScreenAdaptation, OutlinesFollowTheScreenWidth) {
  // An outline of 3 at width 900 would be 2.5 and comes out as 2.
  const std::array<int, 3> cases[] = {{1080, 9, 9}, {900, 3, 2}, {1440, 3, 4},
                                      {720, 2, 1},  {720, 0, 0}, {1081, 9, 6}};
  for (const auto& [width, outline, expected] : cases) {
    App().screenSize = Vec2(width, 1920);
    EXPECT_EQ(Int_Extension::GetScreenScale(outline), expected) << width;
  }
}

TEST_F(ScreenAdaptation, OverlapIsAShareOfTheFirstRectangle) {
  const Rect square{{0, 0}, {2, 2}};
  EXPECT_EQ(GameUtil::GetIntersectionPercentage(square, {{1, 1}, {9, 9}}), 0.25f);
  // Both overlaps are -1 here, and their product would pass for an area of 1.
  EXPECT_EQ(GameUtil::GetIntersectionPercentage(square, {{3, 3}, {9, 9}}), 0);
  EXPECT_EQ(GameUtil::GetIntersectionPercentage({{1, 1}, {1, 1}}, square), 0);
}

TEST_F(ScreenAdaptation, ARectangleDocksToItsParentsEdgesAndKeepsItsSize) {
  using namespace RectTransformExtension;
  const ObjectHandle parent = SceneObject::Create("Parent");
  parent->SetSizeDelta({100, 100});
  const ObjectHandle rect = SceneObject::Create("Rect", parent);
  SetAnchor(rect, AnchorPresets::StretchAll);
  SetPivot(rect, PivotPresets::TopLeft);
  setOffset(rect, 10, 20, -30, -40);
  EXPECT_EQ(rect->WorldRect(), (Rect{{-40, -30}, {20, 10}}));
  SetPaddingAll(rect, 5);
  // The right and lower edges now stand 5 inside the parent, and the size of 60 by 40 is kept
  // instead of stretching to fill.
  EXPECT_EQ(rect->WorldRect(), (Rect{{-15, -45}, {45, -5}}));
}

TEST_F(ScreenAdaptation, ATargetsPlaceOnATinyCanvasIsFoundEvenFromDeepInsideIt) {
  const ObjectHandle canvas = SceneObject::Create("Canvas");
  canvas->SetLocalScale(10.f / 1920);
  const ObjectHandle panel = SceneObject::Create("Panel", canvas);
  const ObjectHandle target = SceneObject::Create("Target", panel);
  panel->SetLocalPosition({100, 0});
  target->SetLocalPosition({0, 200});
  const auto place = [&] {
    return TransformExtensions::GetLocalPositionByParentTransform(target, canvas, true);
  };
  EXPECT_LT(Distance(place(), {100, 200}), 2);
  // A scale of zero cannot be undone, so the answer is the zero vector.
  panel->SetLocalScale(0);
  EXPECT_EQ(place(), Vec2());
}

using SafeAreaFit = test::CanvasTest;

TEST_F(SafeAreaFit, BarsCoverTheInsetsAroundTheFittedRectangle) {
  App().screenSize = {540, 960};
  App().screenInsets = {.top = 40};
  Step();
  const ObjectHandle area = Add(R"({"SafeAreaComponent": {"bottomMinHeight": 60}})");
  Step();
  const auto expectRows = [](ObjectHandle object, float top, float bottom) {
    const Rect onScreen = RectTransformExtension::RectTransformToScreenSpace(object);
    EXPECT_THAT(onScreen.min, test::IsAt(0, top)) << object->name;
    EXPECT_THAT(onScreen.max, test::IsAt(540, bottom)) << object->name;
  };
  // The screen has half the designed width, so the minimum of 60 units is 30 pixels; without a
  // bottom inset the bar still starts at 930.
  expectRows(area->Find("TopSafe"), 0, 40);
  expectRows(area, 40, 930);
  expectRows(area->Find("BottomSafe"), 930, 960);
  EXPECT_EQ(SceneObject_Extension::GetRealScreenSize(area), Vec2(1080, 1920));
}

}  // namespace
}  // namespace tarnwick
