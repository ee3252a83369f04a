/*
 * Checks skeleton playback and posing on a small turret rig written as JSON, and skins and bounds
 * on the sample rig from the assets. The fixture loads the turret, and its handlers write events
 * and completions into one list, so tests can compare their order. Time is moved either by whole
 * frames or by one direct Advance, which shows what a single long step does. Bone positions are in
 * the skeleton's own space, not the world's.
 */
#include "engine/animation/bone_follower.h"
#include "engine/animation/world_skeleton.h"
#include "engine/core/time.h"
#include "engine/render/batch.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Rig lengths are in hundredths of a unit with y pointing down, so a base y of -50 becomes 0.5.
// Bone places are given for the whole rig, not from the parent: the muzzle at 100 lies 1 unit in
// front of the barrel at 0. Key and event times are fractions of the animation's length, so
// "reloaded" at 1 comes 0.25 s into "fire". A mix of 0 makes animations switch without blending.
constexpr char kTurret[] = R"({
  "mix": 0,
  "bones": {
    "muzzle": [100, -100, "barrel"],
    "barrel": {"at": [0, -100], "parent": "base", "lookAt": "aim"},
    "base": [0, 0],
    "aim": [300, -100]
  },
  "animations": {
    "drive": {"length": 0.5, "base": {"x": ["1 100 linear"], "y": -50}},
    "fire": {"length": 0.25, "events": {"bang": 0, "reloaded": 1}, "base": {"x": -20}}
  }
})";

class SkeletonTest : public test::EngineTest {
 protected:
  // The asset must be added before the spawn, which looks the rig up by its path.
  SkeletonTest() {
    AddAsset("Skeleton/Turret/Turret_SkeletonData", kTurret);
    skeleton = Spawn(R"({"WorldSkeleton": {"rig": "Skeleton/Turret/Turret"}})")->Get<WorldSkeleton>();
    State().onEvent.Add({this, [this](std::string_view name) { heard.emplace_back(name); }});
    State().onComplete.Add(Note("complete"));
  }

  AnimationState& State() { return skeleton->State(); }
  Vec2 Bone(std::string_view name) { return skeleton->BonePosition(skeleton->FindBone(name)); }
  Action Note(std::string text) {
    return {this, [this, text = std::move(text)] { heard.push_back(text); }};
  }

  Handle<WorldSkeleton> skeleton;
  std::vector<std::string> heard;
};

TEST_F(SkeletonTest, AnEventAtTheLastInstantComesBeforeTheOneCompletion) {
  State().Set(0, "fire", false);
  RunFor(1);
  EXPECT_THAT(heard, ElementsAre("bang", "reloaded", "complete"));
  // The last pose is held after a play without a loop ends: -20 in the rig is -0.2 units.
  EXPECT_FLOAT_EQ(Bone("base").x, -0.2f);
}

TEST_F(SkeletonTest, ALongFrameLosesNoLoop) {
  State().Set(0, "fire", true);
  skeleton->Advance(0.6f);
  // 0.6 s holds two full loops of 0.25 s and the start of a third, whose "bang" at 0 is due but
  // whose "reloaded" is not.
  EXPECT_THAT(heard, ElementsAre("bang", "reloaded", "complete", "bang", "reloaded", "complete", "bang"));
}

TEST_F(SkeletonTest, AQueuedAnimationWaitsForTheCurrentLoop) {
  State().Set(0, "drive", true);
  RunFor(0.6f);
  State().Queue(0, "fire", false);
  RunFor(0.3f);
  // "drive" loops every 0.5 s, so the animation queued at 0.6 s has to wait until 1.0 s. At 0.9 s
  // the old one still plays, and at 1.1 s "fire" has given its "bang" but not yet "reloaded".
  EXPECT_EQ(State().NameOn(0), "drive");
  RunFor(0.2f);
  EXPECT_THAT(heard, ElementsAre("complete", "complete", "bang"));
}

TEST_F(SkeletonTest, APlayThatAHandlerReplacesNeverCompletesAndNewHandlersWait) {
  // The handler runs in the middle of Advance, at the "bang" of track 5. It empties that track, so
  // its "reloaded" and completion never come, and the play it starts on track 1 gives its first
  // event only in the next Advance. The handler added here must likewise wait for that event and
  // not answer the current one.
  State().onNextEvent.Add({this, [this] {
                             State().SetEmpty(5);
                             State().Set(1, "fire", false);
                             State().onNextEvent.Add(Note("second"));
                           }});
  State().Set(5, "fire", false);
  skeleton->Advance(1);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("bang"));
  skeleton->Advance(1);
  EXPECT_THAT(heard, ElementsAre("bang", "second", "reloaded", "complete"));
}

TEST_F(SkeletonTest, HigherTracksWinWhatTheyKeyUntilEmptied) {
  State().Set(5, "fire", true);
  State().Set(1, "drive", false);
  RunFor(0.25f);
  // "fire" keys only x, so y still comes from "drive" on track 1, which is halfway through.
  EXPECT_LT(Distance(Bone("base"), {-0.2f, 0.5f}), 0.001);
  State().SetEmpty(5);
  // Emptying the track shows at once, without another frame: x falls back to the 0.5 of "drive".
  EXPECT_LT(Distance(Bone("base"), {0.5f, 0.5f}), 0.001);
}

TEST_F(SkeletonTest, TimeFollowsItsOwnScaleAndThePause) {
  State().Set(0, "drive", false);
  Time::SetScale(0);
  RunFor(1);
  EXPECT_EQ(Bone("base").x, 0);
  skeleton->unscaledTime = true;
  skeleton->timeScale = 2;
  RunFor(0.1f);
  // 0.1 s at scale 2 is 0.2 s of a 0.5 s animation, hence 0.4 of the way to 1 unit.
  EXPECT_NEAR(Bone("base").x, 0.4, 0.001);
}

TEST_F(SkeletonTest, TheBarrelTurnsToAPlacedBoneAndAFollowerRidesItsMuzzle) {
  skeleton->Host().SetPosition({10, 0});
  const ObjectHandle firePoint = Spawn(R"({"BoneFollower": {"bone": "muzzle"}})", skeleton->Host());
  skeleton->PlaceBone(skeleton->FindBone("aim"), {0, 7});
  Step();
  EXPECT_LT(Distance(Bone("aim"), {0, 7}), 0.001);
  // The barrel sits at (0, 1) and now points straight up, which puts the muzzle at (0, 2). The
  // skeleton's own place at x = 10 is added for the follower.
  EXPECT_LT(Distance(firePoint->Position(), {10, 2}), 0.001);
  EXPECT_NEAR(firePoint->Rotation(), 90, 0.01);
}

TEST_F(SkeletonTest, ItsOwnScaleStretchesAndMirrorsItsBonesAndBounds) {
  const int barrel = skeleton->FindBone("barrel");
  const Vec2 muzzle = Bone("muzzle");
  const Vec2 size = skeleton->LocalBounds().Size();
  ASSERT_NEAR(DirectionOf(skeleton->BoneRotation(barrel)).x, 1, 0.001);
  skeleton->SetScale({-2, 1});
  EXPECT_NEAR(Bone("muzzle").x, -2 * muzzle.x, 0.001);
  EXPECT_NEAR(Bone("muzzle").y, muzzle.y, 0.001);
  EXPECT_NEAR(DirectionOf(skeleton->BoneRotation(barrel)).x, -1, 0.001);
  EXPECT_NEAR(skeleton->LocalBounds().Size().x, 2 * size.x, 0.001);
  // PlaceBone takes the scaled, mirrored position that BonePosition returns, so the scale has to
  // be undone on the way in.
  skeleton->PlaceBone(skeleton->FindBone("aim"), {-3, 7});
  EXPECT_LT(Distance(Bone("aim"), {-3, 7}), 0.001);
}

TEST_F(SkeletonTest, SkinsSwapPartsWhichAreDrawnWhereTheArtistPutThem) {
  skeleton->SetRig(Assets().Load<Rig>("Skeleton/Sample/Sample_SkeletonData"));
  const auto top = [this](std::string_view skin) {
    skeleton->SetSkin(skin);
    Batch batch;
    batch.SetView(Rect::Around({}, {20, 20}));
    skeleton->Draw(batch);
    // The view is 20 units high around the origin, so its half height of 10 turns the vertex
    // position back into units.
    return 10 * std::ranges::max(batch.Vertices(), {}, [](const auto& vertex) {
                  return vertex.position.y;
                }).position.y;
  };
  EXPECT_NEAR(top("01"), 1.35, 0.1);
  EXPECT_NEAR(top("02"), 1.95, 0.1);
  EXPECT_EQ(top("unknown"), top("01"));
}

TEST_F(SkeletonTest, ItsBoundsFollowItsRig) {
  const Rect turret = skeleton->LocalBounds();
  skeleton->SetRig(Assets().Load<Rig>("Skeleton/Sample/Sample_SkeletonData"));
  EXPECT_GT(skeleton->LocalBounds().Size().x, turret.Size().x);
  skeleton->SetRig(nullptr);
  EXPECT_EQ(skeleton->LocalBounds().Size(), Vec2(0));
}

TEST_F(SkeletonTest, FaultsInARigAreNamed) {
  // In order: an absent parent, a circle of parents, an absent part, a key time beyond 1, and an
  // animated bone that is absent. In the last case the name "b?" raises no complaint although
  // there is no bone b, because the question mark makes it optional; only "c" is reported.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"bones": {"a": [0, 0, "b"]}})", "no bone \"b\""},
      {R"({"bones": {"a": [0, 0, "b"], "b": [0, 0, "a"]}})", "depends on itself"},
      {R"({"bones": {"a": {"part": "hat"}}})", "no part \"hat\""},
      {R"({"bones": {"a": {}}, "animations": {"go": {"length": 1, "a": {"x": ["2 5"]}}}})",
       "go: a: x: times"},
      {R"({"bones": {"a": {}}, "animations": {"go": {"length": 1, "b?": {}, "c": {}}}})", "no bone \"c\""}};
  for (const auto& [json, complaint] : cases) {
    AddAsset("Skeleton/Bad/Bad_SkeletonData", json);
    // The same path is filled anew for each case, so a failed load must not be remembered.
    EXPECT_FALSE(Assets().TryLoad<Rig>("Skeleton/Bad/Bad_SkeletonData"));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Skeleton/Bad"), HasSubstr(complaint))));
  }
  // A missing animation is named once however often it is asked for, and afresh for another rig.
  for (int time = 0; time < 3; ++time) State().Set(0, "dance", true);
  EXPECT_FALSE(State().Knows("dance"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no animation \"dance\"")));
  skeleton->SetRig(Assets().Load<Rig>("Skeleton/Sample/Sample_SkeletonData"));
  State().Queue(0, "dance", true);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Sample")));
}

}  // namespace
}  // namespace engine
