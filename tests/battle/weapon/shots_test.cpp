/*
 * Follows shots from launch to recycling: gun, soldier, cannon, rocket, pitcher and shield. The
 * tests wait for a shot, a volley or an explosion, disturb it by killing the target, pausing or
 * choosing a skill, and then look at health, position and whether the shot is still active. Spent
 * shots return to a pool and come out again as the same objects, so some tests compare handles to
 * be sure of a reuse. Loops over several pieces end the fight with World().OnEnd() or open a new
 * one before they go on.
 */
#include "battle/skill/bullet_effect.h"
#include "battle/weapon/exploding_projectile.h"
#include "battle/weapon/weapon_test.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace test {
namespace {

using namespace tarnwick;
using testing::ElementsAre;
using testing::IsEmpty;

class Shots : public WeaponTest {
 protected:
  // Follows the next shot rather than any that explodes, and fails the test if it has not burst
  // within 3 seconds.
  Handle<ExplodingProjectile> AwaitExplosion() {
    const auto shell = AwaitShot().As<ExplodingProjectile>();
    EXPECT_TRUE(RunUntil([&] { return shell->HasExploded(); }, 3));
    return shell;
  }
};

TEST_F(Shots, SustainedFireBuildsUpToTenStacksAndKeepsItsCountThroughALull) {
  constexpr int kSustainedFire = 110001;
  QuietFight({kGun});
  Choose(kSustainedFire);
  const int shotsPerStack = AllTabs().TbSkill.Get(kGun).TriggerValue.at(0);
  const Monster dummy = AddDummy(kAhead);
  // Runs two stacks past the limit of ten. The whole-number division gives the stacks: at 5 shots
  // a stack, shot 4 has none, shot 5 has one, and shots 50 to 60 have ten.
  for (int shot = 1; shot <= 12 * shotsPerStack; ++shot) {
    const float stacks = std::min(shot / shotsPerStack, 10);
    ASSERT_NEAR(AwaitHit(dummy), Attack() * (1 + stacks * ValueOf(kSustainedFire)), 0.01) << shot;
  }
  Kill(dummy);
  RunFor(5);
  // A new monster after 5 seconds without a target is still hit with ten stacks, so the count
  // belongs to the piece and not to the monster.
  EXPECT_NEAR(AwaitHit(AddDummy(kAhead)), Attack() * (1 + 10 * ValueOf(kSustainedFire)), 0.01);
}

TEST_F(Shots, ABulletSparksOnSceneryButNotInAPause) {
  QuietFight({kGun});
  AddDummy(kAhead);
  const Shot bullet = AwaitShot();
  const ObjectHandle wall = SceneObject::Create("Wall");
  wall->layer = LayerNamed("Scenes");
  // The wall is put right on the bullet, so they touch in the next frame. They go on overlapping
  // through the pause, where a new spark in any frame would show in the count.
  wall->SetPosition(bullet->Host().Position());
  wall->Add<BoxCollider>()->SetSize({3, 3});
  Step();
  EXPECT_EQ(Out<BulletEffect>().size(), 1u);
  Time::SetScale(0);
  Step(20);
  EXPECT_EQ(Out<BulletEffect>().size(), 1u);
  EXPECT_TRUE(bullet->IsActiveAndEnabled());
}

TEST_F(Shots, AShotWhoseTargetIsDestroyedStopsAndIsRecycledInTime) {
  for (const auto& [piece, limit] :
       {std::pair{kGun, 3.f}, {kSoldier, 3.f}, {kCannon, 6.f}, {kShield, 6.f}, {kRocket, 6.f}}) {
    QuietFight({piece});
    const Monster dummy = AddDummy(kAhead);
    const Shot shot = AwaitShot();
    const Vec2 start = shot->Host().Position();
    Kill(dummy);
    // Killing alone would leave the point the shot flies to, so that is destroyed as well. The
    // shot then hangs where it is until its time limit: a gun's bullet, with 3 s, is still there
    // at 2.8 and gone at 3.2.
    dummy->BeatenPoint->Destroy();
    RunFor(limit - 0.2f);
    EXPECT_TRUE(shot->IsActiveAndEnabled()) << piece;
    EXPECT_EQ(shot->Host().Position(), start) << piece;
    RunFor(0.4f);
    EXPECT_THAT(Out(), IsEmpty()) << piece;
    World().OnEnd();
  }
}

// The monster a piece aimed at may die in the frame its shot leaves; launching then must not fail.
TEST_F(Shots, AShotLaunchedAfterItsTargetIsGoneWaitsOutItsTime) {
  for (const auto& [piece, limit] : {std::pair{kGun, 3.f}, {kCannon, 6.f}, {kShield, 6.f}}) {
    QuietFight({piece});
    AddDummy(kAhead);
    const Shot shot = AwaitShot();
    CreateItemData launch = shot->ItemData;
    // An empty handle stands for a target that was gone before launch. Init runs again on the live
    // shot with it, and the shot must neither move nor outlast its limit.
    launch.targetPos = {};
    shot->Init(shot->HostEntity, shot->skillInfo, launch);
    const Vec2 start = shot->Host().Position();
    RunFor(limit - 0.2f);
    EXPECT_EQ(shot->Host().Position(), start) << piece;
    RunFor(0.4f);
    EXPECT_FALSE(shot->IsActiveAndEnabled()) << piece;
    World().OnEnd();
  }
}

TEST_F(Shots, ASoldiersBounceHurtsTheNextMonsterFirst) {
  constexpr int kBounceSkill = 110101;
  QuietFight({kSoldier});
  Choose(kBounceSkill);
  const Monster struck = AddDummy(kAhead);
  const Monster next = AddDummy(kAhead + Vec2(3.5f, 0));
  // The bounce reaches the second monster while the one first struck has lost nothing yet. Within
  // 0.4 s the two have lost exactly two hits between them.
  EXPECT_FLOAT_EQ(AwaitHit(next), Attack());
  EXPECT_EQ(HealthLost(struck), 0);
  RunFor(0.4f);
  EXPECT_FLOAT_EQ(HealthLost(struck) + HealthLost(next), 2 * Attack());
}

TEST_F(Shots, SoldierAndCannonFireOneExtraShotAtMost) {
  for (const auto& [piece, skill] : {std::pair{kSoldier, 110103}, {kCannon, 110703}}) {
    QuietFight({piece});
    AddGiant();
    EXPECT_EQ(AwaitVolley(), 1);
    Choose(skill);
    // Choosing the skill a second time must not add a third shot.
    Choose(skill);
    EXPECT_EQ(AwaitVolley(), 2);
  }
}

TEST_F(Shots, AShellWaitsOneCooldownAndItsBlastGrowsWithItsSkill) {
  constexpr int kBiggerBlast = 110704;
  QuietFight({kCannon});
  const double start = Time::Now();
  const Monster target = AddDummy(kAhead);
  // Stands 4.5 above the target, outside the blast at scale 2 but inside it at scale 3.
  const Monster above = AddDummy(kAhead + Vec2(0.6f, 4.5f));
  EXPECT_EQ(AwaitExplosion()->Host().Require("Explosion")->LocalScale().x, 2);
  EXPECT_GT(Time::Now() - start, Piece().GetEntity()->GetCD());
  RunFor(1);
  EXPECT_FLOAT_EQ(HealthLost(target), Attack());
  EXPECT_EQ(HealthLost(above), 0);

  Choose(kBiggerBlast);
  EXPECT_EQ(AwaitExplosion()->Host().Require("Explosion")->LocalScale().x, 3);
  EXPECT_FLOAT_EQ(AwaitHit(above), Attack());
}

TEST_F(Shots, OneThatTimedOutWhileExplodingBlastsOnceInItsNextFlight) {
  for (const int piece : {kCannon, kRocket}) {
    QuietFight({piece});
    const Monster dummy = AddDummy(kAhead);
    const auto shell = AwaitExplosion();
    // Puts the shell at its time limit in mid-explosion, so the next frame recycles it with the
    // burst unfinished. The same shell must then come out again, and the dummy's total loss of one
    // Attack() shows that nothing of the first burst is added to the second.
    shell->surviveTime = 6;
    Step();
    ASSERT_FALSE(shell->IsActiveAndEnabled());
    ASSERT_EQ(AwaitExplosion(), shell);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(HealthLost(dummy), Attack());
  }
}

TEST_F(Shots, RocketsAreSureCriticalHitsEveryThirdTimeAndThenEverySecond) {
  QuietFight({kRocket});
  const Monster dummy = AddDummy(kAhead);
  const auto crits = [&](int count) {
    std::string pattern;
    while (count-- > 0) pattern += AwaitHit(dummy) > Attack() * 1.5f ? '!' : '.';
    return pattern;
  };
  EXPECT_EQ(crits(3), "...");
  Choose(110301);
  // The seventh hit is one past the last critical one. That count is kept when the second skill is
  // chosen, so the very next hit is the second and the new pattern opens with a critical hit.
  EXPECT_EQ(crits(7), "..!..!.");
  Choose(110302);
  EXPECT_EQ(crits(4), "!.!.");
}

TEST_F(Shots, ARocketShakesTheCameraAndLeavesItWhereItWas) {
  QuietFight({kRocket});
  // Gives the following camera time to come to rest, so that any movement measured afterwards
  // comes from the explosion.
  RunFor(4);
  const SceneObject& camera = CarGenerate::Instance()->GameCamera()->Host();
  const Vec2 rest = camera.Position();
  AddDummy(kAhead);
  AwaitExplosion();
  EXPECT_GT(Distance(camera.Position(), rest), 0.1f);
  RunFor(0.2f);
  EXPECT_LT(Distance(camera.Position(), rest), 0.001f);
}

TEST_F(Shots, ThePitchersSkillAddsABallToEveryThirdThrow) {
  QuietFight({kPitcher});
  Choose(110601);
  AddGiant();
  std::vector<int> volleys(6);
  for (int& balls : volleys) balls = AwaitVolley();
  EXPECT_THAT(volleys, ElementsAre(1, 1, 2, 1, 1, 2));
}

TEST_F(Shots, ABallEndsAtItsLastBounce) {
  for (const bool hasMoreBounces : {false, true}) {
    QuietFight({kPitcher});
    if (hasMoreBounces) Choose(110603);
    const Monster dummy = AddDummy(kAhead);
    const Shot ball = AwaitShot();
    Kill(dummy);
    int landings = 0;
    bool wasLow = false;
    for (int frame = 0; frame < 1000 && ball->IsActiveAndEnabled(); ++frame, Step()) {
      const bool isLow = ball->Host().Position().y < kGround + 0.6f;
      // Counts the frames in which the ball comes down into the low band, not those it spends
      // there, so a landing that lasts several frames counts once. The skill adds four landings,
      // 13 instead of 9.
      landings += isLow && !wasLow;
      wasLow = isLow;
    }
    EXPECT_FALSE(ball->IsActiveAndEnabled());
    EXPECT_EQ(landings, hasMoreBounces ? 13 : 9);
  }
}

TEST_F(Shots, AShieldHitsWithHeadTailAndBurst) {
  QuietFight({kShield});
  const Monster dummy = AddDummy(kAhead);
  const auto shield = AwaitExplosion();
  const float inFlight = HealthLost(dummy);
  // Head and tail have each hit by the time the shield bursts, and the burst adds one more
  // Attack() afterwards.
  EXPECT_GE(inFlight, 2 * Attack());
  EXPECT_NEAR(shield->Host().Position().y, -2.25f, 0.2f);
  EXPECT_FLOAT_EQ(AwaitHit(dummy), Attack());
}

TEST_F(Shots, AShieldsSkillsPushEnlargeAndMark) {
  constexpr int kDamageMark = 110903;
  QuietFight({kShield});
  for (const int skill : {110901, 110902, kDamageMark, 110904}) Choose(skill);
  const Monster pushed = AddDummy(kAhead);
  // A monster of this kind is hurt by the shield but keeps its exact place, while the other is
  // pushed more than half a unit.
  const Monster unmoved = AddDummy(kAhead, 10000, kTallowhorn);
  EXPECT_FLOAT_EQ(AwaitShot()->Host().Require("Body")->LocalScale().x, 0.6f);
  EXPECT_GE(AwaitHit(pushed), Attack() * (1 + ValueOf(kDamageMark)) - 0.01f);
  RunFor(0.2f);
  EXPECT_TRUE(pushed->IsFlyingShieldDamageAdd && pushed->IsFlyingShieldCirRateAdd);
  EXPECT_GT(pushed->Host().Position().x, kAhead.x + 0.5f);
  EXPECT_GT(HealthLost(unmoved), 0);
  EXPECT_EQ(unmoved->Host().Position().x, kAhead.x);
}

}  // namespace
}  // namespace test
