/*
 * Checks easing curves, tweens and the motions built on them by running frames and reading the
 * object's transform. The fixture gives each test a fresh object and a counter, which tells
 * whether a tween completed once, or at all.
 */
#include "engine/animation/tween.h"

#include "engine/core/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class TweenTest : public test::EngineTest {
 protected:
  Action Counting() {
    return {this, [this] { ++completions; }};
  }

  ObjectHandle object = SceneObject::Create("Object");
  int completions = 0;
};

TEST(EasingTest, CurvesPassThroughTheirKnownPoints) {
  for (const auto& [easing, name] : kEnumEntries<Easing>) {
    EXPECT_NEAR(Eased(easing, 0.0001f), 0, 0.01) << name;
    // Step is the exception because it stays at 0 until the very end.
    EXPECT_NEAR(Eased(easing, 0.9999f), easing == Easing::Step ? 0 : 1, 0.01) << name;
  }
  EXPECT_FLOAT_EQ(Eased(Easing::OutQuad, 0.5f), 0.75f);
  // The first half of the curve is 4t³, and 4 × 0.25³ = 0.0625.
  EXPECT_FLOAT_EQ(Eased(Easing::InOutCubic, 0.25f), 0.0625f);
  EXPECT_NEAR(Eased(Easing::OutBack, 0.58f), 1.1, 0.001);
  EXPECT_NEAR(Eased(Easing::OutBounce, 1 / 2.75f), 1, 0.001);
}

TEST_F(TweenTest, ReadsItsStartWhenTheDelayEndsAndCompletesOnce) {
  TweenLocalX(object, 20, 1).Delay(0.5f).OnComplete(Counting());
  RunFor(0.25f);
  object->SetLocalPosition({10, 3});
  RunFor(0.75f);
  // The start is read at 0.5 s, after the object was moved to x = 10. Half a second later the
  // default easing has covered 0.75 of the 10 units left.
  EXPECT_NEAR(object->LocalPosition().x, 17.5, 0.01);
  RunFor(1);
  EXPECT_EQ(object->LocalPosition(), Vec2(20, 3));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStandsStill) {
  Time::SetScale(0);
  TweenPosition(object, {5, 5}, 0.1f);
  TweenScale(object, 2, 0.1f).Unscaled();
  RunFor(0.2f);
  EXPECT_EQ(object->Position(), Vec2(0));
  EXPECT_EQ(object->LocalScale(), Vec2(2));
}

TEST_F(TweenTest, YoyoComesBackAndPausingHolds) {
  const Tween tween = TweenLocalY(object, 8, 0.5f).Loops(2, LoopKind::Yoyo).OnComplete(Counting());
  RunFor(0.5f);
  tween.Pause();
  RunFor(1);
  // The pause falls at the turn between the two loops, and completion is counted only after the
  // way back.
  EXPECT_NEAR(object->LocalPosition().y, 8, 0.01);
  tween.Play();
  RunFor(0.5f);
  EXPECT_EQ(object->LocalPosition().y, 0);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KilledOrOrphanedTweensNeverComplete) {
  const ObjectHandle child = SceneObject::Create("Child", object);
  const ObjectHandle doomed = SceneObject::Create("Doomed");
  TweenScale(child, 2, 0.1f).OnComplete(Counting());
  TweenScale(doomed, 2, 0.1f).OnStart({this, [doomed] { doomed->Destroy(); }}).OnComplete(Counting());
  // Reaches the child's tween through its parent. The other tween ends because its target is
  // destroyed in its own start handler.
  KillTweensInTree(object);
  RunFor(0.2f);
  EXPECT_EQ(child->LocalScale(), Vec2(1));
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, TheNewestOnAPropertyWinsAndTheOlderStillCompletes) {
  TweenScale(object, 5, 1).OnComplete(Counting());
  TweenLocalX(object, 4, 1);
  RunFor(0.2f);
  // The newer tween ends at 0.4 s and the older runs on to 1 s. The older must not write the scale
  // again, yet its completion still counts.
  TweenScale(object, 2, 0.2f);
  RunFor(1);
  EXPECT_EQ(object->LocalScale(), Vec2(2));
  EXPECT_EQ(object->LocalPosition().x, 4);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, PunchesReturnToRestEvenWhenTheyOverlap) {
  PunchScale(object, {0.2f, 0.2f}, 0.2f, 0, 0);
  RunFor(0.1f);
  EXPECT_NEAR(object->LocalScale().x, 1.2, 0.001);
  // Begins while the object stands at 1.2. Rest must stay the 1 from before the first punch, or
  // the scale would settle too high.
  PunchScale(object, {0.2f, 0.2f}, 0.2f, 20, 2);
  RunFor(0.1f);
  EXPECT_LT(object->LocalScale().x, 1);
  RunFor(0.2f);
  EXPECT_EQ(object->LocalScale(), Vec2(1));
}

TEST_F(TweenTest, PathsAreWalkedAtAnEvenSpeed) {
  TweenPath(object, {{1, 0}, {1, 3}}, 1).Ease(Easing::Linear);
  const ObjectHandle thrown = SceneObject::Create("Thrown");
  TweenPath(thrown, {{0, 0}, {2, 2}, {4, 0}}, 1, PathKind::Spline).Ease(Easing::Linear);
  RunFor(0.25f);
  // The spline bulges above the straight line from (0, 0) to (2, 2).
  EXPECT_GT(thrown->Position().y, thrown->Position().x + 0.1f);
  RunFor(0.25f);
  // The path is 1 + 3 = 4 units long, so half the time covers 2 units: 1 across and 1 up.
  EXPECT_LT(Distance(object->Position(), {1, 1}), 0.01);
  EXPECT_LT(Distance(thrown->Position(), {2, 2}), 0.01);
}

TEST_F(TweenTest, AMotionPlaysOnEveryShowFromTheSameRest) {
  const ObjectHandle card = Spawn(R"({"scale": 2, "Motion": {"kind": "PopIn"}})");
  EXPECT_EQ(card->LocalScale(), Vec2(0));
  Step(2);
  // Hiding it partway through must not make the half-grown scale the new rest; the next show ends
  // at 2 again.
  card->SetActive(false);
  card->SetActive(true);
  EXPECT_EQ(card->LocalScale(), Vec2(0));
  RunFor(0.4f);
  EXPECT_EQ(card->LocalScale(), Vec2(2));
}

}  // namespace
}  // namespace engine
