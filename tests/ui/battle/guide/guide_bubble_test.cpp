#include "engine/core/application.h"
#include "engine/ui/canvas.h"
#include "shell/settings.h"
#include "ui/battle/guide/game_guide_hub.h"
#include "ui/battle/guide/game_guide_view.h"
#include "ui/battle/guide/guide_tour.h"
#include "ui/looks_test.h"

namespace test {
namespace {

using namespace tarnwick;

class GuideBubbleTest : public GameTest, public testing::WithParamInterface<Screen> {
 public:
  GuideBubbleTest() {
    App().screenSize = GetParam().size;
    App().screenInsets = GetParam().insets;
    Settings::Get().guide = true;
    BootGame();
  }

  ObjectHandle Part(const char* name) const { return At(std::string("GameGuideView/MessageBox/") + name); }
  Rect RectOf(const char* name) const { return ScreenRectOf(*Part(name)); }
  bool IsMirrored(const char* name) const { return Part(name)->LocalToWorld().x.x < 0; }
  bool IsUpright(const char* name) const { return Part(name)->LocalToWorld().y.y > 0; }
};

// Wherever a step puts the box, even past the screen's edge, and turned over or not, the fox speaks through
// the tail: it leaves the bubble on the fox's side and stops by the fox's mouth, short of its ring.
TEST_P(GuideBubbleTest, TheTailLeadsFromTheBubbleToTheFoxsMouthWhereverTheBoxIs) {
  GuideTour tour;
  tour.PlayUntilStep("1-1");
  const auto window = GameGuideHub::Ins().GetOrShowGuideWinCtrl();
  const Vec2 half = At("GameGuideView")->Size() / 2.f;
  for (const bool isReversal : {false, true}) {
    for (const float x : {-half.x * 1.2f, -half.x / 2, 0.f, half.x / 3, half.x}) {
      for (const float y : {-half.y / 2, half.y / 3}) {
        SCOPED_TRACE(Format("at {0}, {1}{2}", x, y, isReversal ? ", turned over" : ""));
        window->SetMessageBoxPos({x, y}, isReversal);
        RunFor(0.1f);
        const float point = ScreenRectOf(*At("GameGuideView/MessageBox")).Center().y;
        const Rect bubble = RectOf("Bubble");
        const Rect fox = RectOf("Fox");
        const Rect tail = RectOf("Tail");
        const Vec2 tip = tail.Center();
        const float side = isReversal ? 1 : -1;  // where the fox is, from the bubble
        const float edge = isReversal ? bubble.max.x : bubble.min.x;

        EXPECT_FALSE(fox.Overlaps(bubble));
        EXPECT_GT((fox.Center().x - bubble.Center().x) * side, 0);
        EXPECT_LT(tail.min.x, edge);
        EXPECT_GT(tail.max.x, edge);
        EXPECT_GT((tip.x - edge) * side, 0);
        EXPECT_GT(glm::distance(tip, fox.Center()), fox.Size().x / 2);
        EXPECT_GT(tip.y, fox.min.y);
        EXPECT_LT(tip.y, fox.Center().y);
        // Drawn on the left, the fox and the tail turn to face each other on the right.
        EXPECT_EQ(IsMirrored("Fox"), isReversal);
        EXPECT_EQ(IsMirrored("Tail"), isReversal);
        for (const char* part : {"Bubble", "Fox", "Text"}) EXPECT_TRUE(IsUpright(part)) << part;

        EXPECT_EQ(bubble.Union(RectOf("Text")), bubble);
        for (const Rect& shown : {bubble, fox}) EXPECT_EQ(App().SafeArea().Union(shown), App().SafeArea());
        constexpr float kRounding = 0.01f;
        for (const Rect& shown : {bubble, fox}) {
          EXPECT_TRUE(isReversal ? shown.max.y < point + kRounding : shown.min.y > point - kRounding);
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, GuideBubbleTest, testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
