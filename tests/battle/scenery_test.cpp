/*
 * Checks that the background leaves no hole in the picture, neither along a drive nor above the
 * horizon on a tall screen. The drive tests spawn a layer or a strip from a template, set the car
 * moving and look at the camera's view as it goes.
 */
#include "battle/battle_test.h"
#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"

namespace test {
namespace {

using namespace tarnwick;

class SceneryTest : public BattleTest {
 public:
  SceneryTest() { QuietFight(); }

  // Whether the sprites below `root` leave no gap across the view, all along a drive of 100 units.
  bool CoversTheDrive(ObjectHandle root) {
    // The car goes at 10 for a time of 10. The run waits for a gap, so running out of time is the
    // success.
    CarView().InitNeedData(10);
    const auto hasGap = [root] {
      const Rect view = Camera::Main()->View();
      const auto sprites = root->GetAllInChildren<SpriteRenderer>();
      // Samples every half unit and looks at x alone; a narrower gap can fall between two samples.
      for (float x = view.min.x; x <= view.max.x; x += 0.5f) {
        const auto covers = [x](auto sprite) {
          return sprite->WorldBounds().min.x <= x && x <= sprite->WorldBounds().max.x;
        };
        if (std::ranges::none_of(sprites, covers)) return true;
      }
      return false;
    };
    return !RunUntil(hasGap, 10);
  }
};

TEST_F(SceneryTest, ALayerRepeatsForEver) {
  EXPECT_TRUE(CoversTheDrive(Spawn(R"({"SpriteRenderer": {"sprite": "Effects/shadow", "pivot": [0, 0]},
                                       "ParallaxLayer": {"speed": 0.5}})")));
}

TEST_F(SceneryTest, EverySkyReachesTheTopOfTheTallestPhone) {
  // Set before the camera is asked, because the top of its view depends on the screen's shape.
  App().screenSize = {900, 2100};
  for (const std::string region : {"Meadow", "Dunes", "Frost", "Bog", "Foundry"}) {
    const ObjectHandle scenery = Assets().Load<Template>("Prefab/SenceObj/" + region)->Instantiate();
    EXPECT_GE(scenery->Require<SpriteRenderer>("Sky")->WorldBounds().max.y, Camera::Main()->View().max.y)
        << region;
  }
}

TEST_F(SceneryTest, AStripPutsWhatItLeavesBehindAhead) {
  const std::string item =
      R"({"SenceItem": {}, "SpriteRenderer": {"sprite": "Effects/shadow", "size": [13.7, 1]}})";
  const ObjectHandle strip =
      Spawn(R"({"SenceView": {}, "/A": )" + item + R"(, "/B": )" + item + R"(, "/C": )" + item + "}");
  strip->SetLocalPosition({-10, 0});  // as the world does
  EXPECT_TRUE(CoversTheDrive(strip));
}

}  // namespace
}  // namespace test
