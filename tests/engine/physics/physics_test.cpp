/*
 * Checks collider queries, trigger and collision callbacks, and the motion of a rigid body. The
 * fixture places colliders on new scene objects, and a recorder component beside a collider writes
 * down what it hears. Queries must answer at once for the present scene, while contacts are
 * reported only when a step runs, so tests of contacts move objects, step, and then take what was
 * heard.
 */
#include "engine/core/time.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kOtherLayer = 9;

// Colliders that are not solid report enter, stay and exit, and solid ones that strike each other
// report a bump. Names are read inside the callback, so the other object must still be readable on
// exit, even after it was destroyed.
struct ContactRecorder : Component, ContactListener {
  void OnTriggerEnter(Collider& other) override {
    heard.push_back("enter " + other.Host().name);
    // Recorded first, because onEnter may destroy the other object or switch off this one. Tests
    // that leave onEnter unset come through here too.
    onEnter(other);
  }
  void OnTriggerStay(Collider&) override { staySeconds += Time::Delta(); }
  void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Host().name); }
  void OnCollisionEnter(Collider& other) override { heard.push_back("bump " + other.Host().name); }

  // Empties the record, so that each check sees only what came since the last one.
  std::vector<std::string> Take() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
  float staySeconds = 0;
  Callback<void(Collider&)> onEnter;
};

class PhysicsTest : public test::EngineTest {
 protected:
  template <class T>
  Handle<T> Place(std::string name, Vec2 position = {}, ObjectHandle parent = {}) {
    const ObjectHandle object = SceneObject::Create(std::move(name), parent);
    object->SetLocalPosition(position);
    return object->Add<T>();
  }

  Handle<ContactRecorder> PlaceSensor() {
    return Place<BoxCollider>("sensor")->Host().Add<ContactRecorder>();
  }
  void FixedStep() { Runtime::Current().Step(Time::kFixedStep); }
  // A very small circle stands in for a point.
  bool IsAnythingAt(Vec2 point) { return !Physics().OverlapCircleAll(point, 0.01f, kAllLayers).empty(); }
};

TEST_F(PhysicsTest, QueriesSeeThePresentPoseAndSize) {
  const ObjectHandle parent = SceneObject::Create("parent");
  const auto box = Place<BoxCollider>("box", {2, 0}, parent);
  EXPECT_TRUE(IsAnythingAt({2.4f, 0}));

  // No step runs in this test. The box's centre moves to (0, 6) and its length of 3 now runs
  // upwards, from 4.5 to 7.5, while it reaches only 0.5 to either side.
  parent->SetLocalScale({3, 1});
  parent->SetLocalRotation(90);
  EXPECT_FALSE(IsAnythingAt({2.4f, 0}));
  EXPECT_TRUE(IsAnythingAt({0, 7.4f}));
  EXPECT_FALSE(IsAnythingAt({0.9f, 6}));

  // The height of 2 lies across after the turn, so the box now reaches 1 to either side.
  box->SetSize({1, 2});
  EXPECT_TRUE(IsAnythingAt({0.9f, 6}));
  EXPECT_NEAR(Distance(box->Bounds().Size(), {2, 3}), 0, 1e-4);

  // A box scaled to no width has no area and must not be found.
  parent->SetLocalScale({0, 1});
  EXPECT_THAT(Physics().OverlapCircleAll({}, 100, kAllLayers), IsEmpty());
}

TEST_F(PhysicsTest, OverlapsAreExactFilteredByLayerAndInOrderOfEnabling) {
  const ColliderHandle circle = Place<CircleCollider>("circle", {2, 2});
  const ColliderHandle cone =
      Spawn(R"({"PolygonCollider": {"points": [[-4, 0], [0, 3], [0, -3]]}})")->Get<Collider>();
  circle->Host().layer = kOtherLayer;
  // Both points lie inside a shape's bounding box but outside the shape. (2.45, 2.45) is about
  // 0.64 from the circle's centre, more than its radius of 0.5.
  EXPECT_FALSE(IsAnythingAt({2.45f, 2.45f}));
  EXPECT_FALSE(IsAnythingAt({-3, 2}));
  // At 45 degrees the thin box reaches 3 along the diagonal, and the circle begins at about 2.33.
  // Turned the other way it misses the circle.
  EXPECT_THAT(Physics().OverlapBoxAll({}, {6, 0.2f}, 45, kAllLayers), ElementsAre(circle, cone));
  EXPECT_THAT(Physics().OverlapBoxAll({}, {6, 0.2f}, -45, kAllLayers), ElementsAre(cone));
  EXPECT_EQ(Physics().OverlapBox({}, {9, 9}, 0, MaskOf(kDefaultLayer)), cone);

  circle->SetEnabled(false);
  EXPECT_FALSE(Physics().OverlapBox({}, {9, 9}, 0, MaskOf(kOtherLayer)));
  // Enabling again puts the circle behind the cone in the order.
  circle->SetEnabled(true);
  EXPECT_THAT(Physics().OverlapCircleAll({}, 9, kAllLayers), ElementsAre(cone, circle));
}

TEST_F(PhysicsTest, RaysAndClosestPointsFindTheSurface) {
  const ColliderHandle box = Place<BoxCollider>("far", {9.5f, 0});
  const ColliderHandle circle = Place<CircleCollider>("near", {4.5f, 0});
  box->Host().layer = kOtherLayer;
  // The direction need not have length 1, as the distance is still in units of the scene.
  EXPECT_NEAR(Physics().Raycast({}, {2, 0}, 110, kAllLayers).value().distance, 4, 1e-3);
  EXPECT_NEAR(Physics().Raycast({}, {1, 0}, 110, MaskOf(kOtherLayer)).value().distance, 9, 1e-3);
  // A ray that starts inside a collider hits it at distance 0.
  EXPECT_EQ(Physics().Raycast({9.4f, 0.1f}, {-1, 0}, 110, kAllLayers).value().distance, 0);
  EXPECT_FALSE(Physics().Raycast({}, {1, 0}, 3.9f, kAllLayers));

  EXPECT_NEAR(Distance(box->ClosestPoint({0, 5}), {9, 0.5f}), 0, 1e-4);
  EXPECT_NEAR(Distance(circle->ClosestPoint({4.5f, 5}), {4.5f, 0.5f}), 0, 1e-4);
  EXPECT_EQ(box->ClosestPoint({9.3f, 0.2f}), Vec2(9.3f, 0.2f));
}

TEST_F(PhysicsTest, TriggersEnterStayAndExitAsTheLayerTableAllows) {
  const auto sensor = PlaceSensor();
  SceneObject& visitor = Place<CircleCollider>("visitor", {3, 0})->Host();
  // The ghost overlaps the sensor from the start, but its layer meets only itself, so it is never
  // heard.
  Place<BoxCollider>("ghost")->Host().layer = kOtherLayer;
  Physics().SetLayerMeets(kOtherLayer, MaskOf(kOtherLayer));
  FixedStep();
  EXPECT_THAT(sensor->Take(), IsEmpty());

  // The visitor's edge is now at 0.4, inside the sensor's edge at 0.5. At 1.1 it will be at 0.6,
  // outside.
  visitor.SetPosition({0.9f, 0});
  RunFor(1);
  EXPECT_THAT(sensor->Take(), ElementsAre("enter visitor"));
  EXPECT_NEAR(sensor->staySeconds, 1, 0.05);

  visitor.SetPosition({1.1f, 0});
  FixedStep();
  EXPECT_THAT(sensor->Take(), ElementsAre("exit visitor"));
}

TEST_F(PhysicsTest, SwitchingOffOrDestroyingExitsLater) {
  const auto sensor = PlaceSensor();
  SceneObject& visitor = Place<CircleCollider>("visitor")->Host();
  FixedStep();
  sensor->Take();

  // Objects from a pool may go off and on between two steps. The contact must still end and begin
  // anew, whichever of the two was switched.
  for (SceneObject* pooled : {&visitor, &sensor->Host()}) {
    pooled->SetActive(false);
    pooled->SetActive(true);
    EXPECT_THAT(sensor->Take(), IsEmpty());
    FixedStep();
    EXPECT_THAT(sensor->Take(), ElementsAre("exit visitor", "enter visitor"));
  }

  visitor.Destroy();
  EXPECT_THAT(sensor->Take(), IsEmpty());
  // A frame of no length ends the visitor's last frame before the step that reports the exit.
  Runtime::Current().Step(0);
  FixedStep();
  EXPECT_THAT(sensor->Take(), ElementsAre("exit visitor"));
}

TEST_F(PhysicsTest, AShotThatEndsAtItsFirstHitHearsOfNoOther) {
  // All three objects overlap at the origin, so both hits fall due in the same step. Once the
  // first has switched the shot off, the second must not be reported, but the exit from the first
  // still is.
  const auto shot = PlaceSensor();
  Place<BoxCollider>("first");
  Place<BoxCollider>("second");
  shot->onEnter = {this, [&](Collider& other) {
                     other.Host().Destroy();
                     shot->Host().SetActive(false);
                   }};
  Step(5);
  EXPECT_THAT(shot->Take(), ElementsAre("enter first", "exit first"));
}

TEST_F(PhysicsTest, AFastBallBouncesToTheSameHeightAndEveryBounceIsHeard) {
  // The ground's top lies at 0, so the ball's centre may never sink below its radius of 0.2. The
  // child trigger reaches 0.05 further than the ball and leaves the ground between bounces, so it
  // enters once for each.
  Spawn(R"({"pos": [0, -0.05], "BoxCollider": {"size": [200, 0.1], "solid": true}})")->name = "ground";
  const ObjectHandle ball = Spawn(R"({"pos": [0, 0.3], "CircleCollider": {"radius": 0.2, "solid": true},
      "RigidBody": {"gravityScale": 9.8}, "/Trigger": {"CircleCollider": {"radius": 0.25}}})");
  const auto bumps = ball->Add<ContactRecorder>();
  const auto trigger = ball->Find("Trigger")->Add<ContactRecorder>();
  const auto body = ball->Get<RigidBody>();
  body->AddImpulse({5.1f, 25.5f});

  float lastPeak = 0;
  for (int frame = 0; frame < 310; ++frame) {
    Step();
    ASSERT_GE(ball->Position().y, 0.2f);
    // Nine bounces in 310 frames are about 34 frames apart, so these last 39 contain a whole arc.
    if (frame > 270) lastPeak = std::max(lastPeak, ball->Position().y);
  }
  EXPECT_NEAR(lastPeak, 3.68, 0.1);
  EXPECT_NEAR(body->velocity.x, 5.1, 0.05);
  EXPECT_EQ(std::ranges::count(trigger->heard, "enter ground"), 9);
  EXPECT_EQ(std::ranges::count(bumps->heard, "bump ground"), 9);

  // A body that is switched off and on starts again at rest.
  ball->SetActive(false);
  ball->SetActive(true);
  EXPECT_EQ(body->velocity, Vec2());
}

}  // namespace
}  // namespace engine
