#include "battle/view/fight_framing.h"

#include "battle/battle_test.h"
#include "battle/view/constrained_camera.h"
#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "framework/game_util.h"

namespace test {
namespace {

using namespace tarnwick;

class FightFramingTest : public BattleTest {
 public:
  FightFramingTest() { QuietFight(); }
};

// On each shape of screen the picture comes close to the road, so that the car, about 8 units long, fills
// half its width or more, while the rules keep the whole of the camera's view, such as the edge beyond which
// monsters appear. The car drives in from the same edge, the road stays at its height on the screen, and a
// monster that stops as far ahead as any does is still seen whole.
TEST_F(FightFramingTest, BringsTheRoadCloseWithoutChangingWhatTheRulesSee) {
  constexpr float kMostWidth = 18.01f, kMonsterWidth = 2;
  float farthestStop = 0;
  for (const auto& monster : AllTabs().TbMonster.DataList)
    farthestStop = std::max(farthestStop, monster.AtkDistance);
  for (const Vec2& screen : {Vec2(540, 960), Vec2(540, 1200), Vec2(768, 1024)}) {
    SCOPED_TRACE(screen.y);
    App().screenSize = screen;
    Step();
    const Camera& camera = *Camera::Main();
    const Rect whole = camera.UnzoomedView(), shown = camera.View();
    EXPECT_LE(shown.Size().x, kMostWidth);
    EXPECT_FLOAT_EQ(shown.min.x, whole.min.x);
    EXPECT_LT(Distance(GameUtil::ScreenToWorld(screen), whole.max), 1e-3f);
    // Where the camera comes to rest, ahead of the car.
    const float carAtRest = camera.Host().Position().x - camera.Host().Get<ConstrainedCameraEX>()->offset.x;
    EXPECT_GE(shown.max.x - carAtRest, farthestStop + kMonsterWidth);
    const float groundOnScreen = (kGround - shown.min.y) / shown.Size().y;
    EXPECT_NEAR(groundOnScreen, (kGround - whole.min.y) / whole.Size().y, 1e-4f);
  }
}

using FightFramingRules = BattleTest;

// The same seed gives the same fight, ultimate and all, whether the picture is framed or not.
TEST_F(FightFramingRules, LeaveTheFightAsItWas) {
  constexpr int kTideRider = 1006;
  const auto play = [this](bool framed) {
    Reopen(FirstStart());
    Fight({.pieces = {110001, 110401}, .chapter = 4, .node = 2, .car = kTideRider});
    Camera::Main()->Host().Get<FightFraming>()->SetEnabled(framed);
    Step();
    // Out of the framed picture, but within the camera's view.
    const Monster beyond = AddDummy({Camera::Main()->UnzoomedView().max.x - 0.5f, kGround});
    CarView().StartSkill();
    RunFor(12);
    std::vector<float> state{Car().GetHP(), HealthLost(beyond)};
    for (const Monster& monster : World().GetMonsterList()) {
      state.insert(state.end(),
                   {monster->Host().Position().x, monster->Host().Position().y, monster->entity()->GetHP()});
    }
    return std::pair(state, Shown().hits);
  };
  const auto framed = play(true);
  EXPECT_GT(framed.second.size(), 5u);
  EXPECT_EQ(framed, play(false));
}

}  // namespace
}  // namespace test
