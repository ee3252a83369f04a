#include "battle/battle_test.h"
#include "engine/core/application.h"
#include "engine/render/camera.h"

namespace test {
namespace {

using namespace tarnwick;

class FightFramingTest : public BattleTest {
 public:
  FightFramingTest() { QuietFight(); }
};

// On each shape of screen the picture comes closer to the road, while the camera keeps its place and size and
// the edge that the car drives in from, and the road stays at its height on the screen.
TEST_F(FightFramingTest, BringsTheRoadCloserWithoutMovingTheCamera) {
  constexpr float kMostHeight = 28.01f, kLeastWidth = 16.49f;
  for (const Vec2& screen : {Vec2(540, 960), Vec2(540, 1200), Vec2(768, 1024)}) {
    SCOPED_TRACE(screen.y);
    App().screenSize = screen;
    Step();
    const Camera& camera = *Camera::Main();
    const Rect whole = camera.UnzoomedView(), shown = camera.View();
    EXPECT_GT(camera.zoom, 1.1f);
    EXPECT_TRUE(shown.Size().y <= kMostHeight || shown.Size().x >= kLeastWidth);
    EXPECT_GE(shown.Size().x, kLeastWidth);
    EXPECT_FLOAT_EQ(shown.min.x, whole.min.x);
    const float groundOnScreen = (kGround - shown.min.y) / shown.Size().y;
    EXPECT_NEAR(groundOnScreen, (kGround - whole.min.y) / whole.Size().y, 1e-4f);
  }
}

}  // namespace
}  // namespace test
