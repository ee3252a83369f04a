/*
 * Drives a camera that follows a target, one engine frame at a time, and checks where it stands
 * after each. The fixture spawns camera and follower from JSON, and the tests then set a target,
 * move it, or switch the follower off and on. Easing depends on the time in a frame, so StepOf
 * stretches a single frame.
 */
#include "battle/view/constrained_camera.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace test {
namespace {

using namespace tarnwick;

class FollowCamera : public EngineTest {
 public:
  // The battle's own bounds: the camera keeps its height and goes no further right than 280.
  FollowCamera()
      : camera(Spawn(R"({"pos": [0, 7], "Camera": {},
                         "ConstrainedCameraEX": {"offset": [6.8, 0], "min": [0, 7], "max": [280, 7]}})")),
        follow(camera->Get<ConstrainedCameraEX>()) {}

  // One frame of that many seconds.
  void StepOf(float seconds) {
    Time::SetScale(seconds / kFrame);
    Step();
    Time::SetScale(1);
  }

  ObjectHandle camera;
  Handle<ConstrainedCameraEX> follow;
};

TEST_F(FollowCamera, EasesTowardItsTargetInsideItsBoundsAndStaysPutWithoutOne) {
  Step(10);
  EXPECT_EQ(camera->Position(), Vec2(0, 7));

  // The goal is 10 + 6.8 = 16.8, and a frame of 1/60 s covers 5/60 of the way.
  const ObjectHandle car = Spawn(R"({"pos": [10, -3]})");
  follow->target = car;
  Step();
  EXPECT_NEAR(camera->Position().x, 16.8f * 5 / 60, 1e-4);
  EXPECT_EQ(camera->Position().y, 7);  // below the lower bound

  // At 5 per second, 0.2 s makes a full share of 1, which closes the whole gap.
  StepOf(0.2f);
  EXPECT_NEAR(camera->Position().x, 16.8f, 1e-4);

  car->SetPosition({400, 30});
  StepOf(0.25f);
  EXPECT_EQ(camera->Position(), Vec2(280, 7));
}

TEST_F(FollowCamera, StacksTheInterfaceCameraOnceAndGivesItBackWhenDestroyed) {
  const ObjectHandle ui = Spawn(R"({"Camera": {}})");
  ui->name = "UICamera";
  for (int i = 0; i < 3; ++i) {
    follow->SetEnabled(false);
    follow->SetEnabled(true);
  }
  const auto overlay = ui->Get<Camera>();
  EXPECT_TRUE(overlay->isOverlay);
  EXPECT_THAT(camera->Get<Camera>()->stack, testing::ElementsAre(overlay));

  follow->Destroy();
  Step();
  EXPECT_FALSE(overlay->isOverlay);
}

}  // namespace
}  // namespace test
