/*
 * Checks helpers that start skeleton animations, throw an object along an arc and measure an
 * effect's length. Callbacks are made with Note, which writes a line to the log, so a test reads
 * from LogLines which of them ran and in what order. Time passes through Step and RunFor, because
 * the helpers finish over several frames.
 */
#include "engine/animation/particle_system.h"
#include "framework/extensions/particle_system_extension.h"
#include "framework/extensions/transform_extensions.h"
#include "framework/skeleton_animation_tools.h"
#include "shell/res_manager.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using namespace SkeletonAnimationTools;
using testing::ElementsAre;

struct AnimationHelpers : test::EngineTest {
  // The text is captured by value, since the action runs long after the caller's string may be
  // gone.
  Action Note(const std::string& text) {
    return {this, [text] { LogInfo(text); }};
  }

  Handle<WorldSkeleton> cart =
      Spawn(R"({"WorldSkeleton": {"rig": "Skeleton/Sample/Sample"}})")->Get<WorldSkeleton>();
};

TEST_F(AnimationHelpers, OneShotsPileUpOverPlaysAndFireOnceEvenOnALoop) {
  Play(cart, 0, "attack", "attack_hit", false, Note("dropped"), Note("dropped"));
  // Clearing right after the first Play means that neither of its two notes is ever logged.
  ClearDelegates(cart);
  Play(cart, 0, "attack", "no such event", false, Note("first end"), Note("never"));
  // This play takes over track 0, yet the end callback of the one before still runs. Its event
  // callback does not, as no event has that name.
  Play(cart, 0, "attack", "attack_hit", true, Note("second end"), Note("hit"), 2);
  RunFor(0.45f);
  EXPECT_THAT(LogLines(), ElementsAre("hit", "first end", "second end"));
  // The animation loops on, but the callbacks have been used up, so the count stays at 3.
  RunFor(1);
  EXPECT_EQ(LogLines().size(), 3);
}

TEST_F(AnimationHelpers, ARigThatArrivesLaterIsPlayedUnlessItsSkeletonIsGone) {
  Modules().Create<ResManager>();
  cart->Host().Destroy();
  Step();
  const auto kept = SceneObject::Create("Kept")->Add<UiSkeleton>();
  const auto gone = SceneObject::Create("Gone")->Add<UiSkeleton>();
  for (const auto skeleton : {gone, kept})
    SetSkeleton(skeleton, "Sample", "Sample", "attack", true, 0, "", false, Note(skeleton->Host().name));
  // The rig is not there yet when SetSkeleton returns. That gap lets the test destroy one skeleton
  // before its rig arrives, and its note must then stay silent.
  EXPECT_FALSE(kept->GetRig());
  gone->Host().Destroy();
  RunFor(1);
  EXPECT_THAT(LogLines(), ElementsAre("Kept"));
}

TEST_F(AnimationHelpers, AThrowPassesItsTopAndLandsLower) {
  const ObjectHandle ball = SceneObject::Create("Ball");
  ball->SetPosition({1, 1});
  TransformExtensions::MoveParabolicPhysics(ball, 4, 3, 1, 1, Note("landed"));
  float highest = 0;
  // The height is sampled once a frame, so the top may fall between two samples, hence the wide
  // tolerance of 0.1. The landing point, 4 across and 1 lower than the start, has to be exact.
  for (int frame = 0; frame < 65; ++frame, Step()) highest = std::max(highest, ball->Position().y);
  EXPECT_NEAR(highest, 3, 0.1);
  EXPECT_LT(Distance(ball->Position(), {5, 0}), 0.001);
  EXPECT_THAT(LogLines(), ElementsAre("landed"));
}

TEST_F(AnimationHelpers, AnEffectLastsAsLongAsItsLongestEmitter) {
  using SceneObject_Extension::GetParticleDuration;
  const ObjectHandle effect = SceneObject::Create("Effect");
  const auto smoke = SceneObject::Create("Smoke", effect)->Add<ParticleSystem>();
  smoke->duration = 3;
  smoke->startDelay = {{0, 0.5f}};
  // The result is -1 when no emitter counts. This call and the one that gives 3.5 differ in the
  // first argument alone, which is what brings in the child's emitter.
  EXPECT_EQ(GetParticleDuration(effect, false, false, true), -1);
  EXPECT_EQ(GetParticleDuration(effect, true, false, false), -1);
  // The duration of 3 plus the longest possible delay of 0.5.
  EXPECT_EQ(GetParticleDuration(effect, true, false, true), 3.5f);
  smoke->rate = {};
  smoke->Host().SetActive(false);
  EXPECT_EQ(GetParticleDuration(effect, true, false, true), -1);
  // The second argument brings in the inactive emitter, which the line before had left out with
  // -1.
  EXPECT_EQ(GetParticleDuration(effect, true, true, true), 1.5f);
}

}  // namespace
}  // namespace tarnwick
