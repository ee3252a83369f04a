/*
 * Plays short fights with the tower, the laser and the flamethrower and checks whom they hurt, for
 * how much and for how long. A typical test opens a quiet fight with the pieces it needs, places
 * dummies, waits for a hit or a state, and then compares lost health with Attack() and skill
 * values. Beam and IsLit look at the first piece's fire point, so they tell what is visible, while
 * the health tells what was struck. Skills are chosen in mid-fight, which lets one test measure
 * the same piece before and after.
 */
#include "battle/ai/btree_component.h"
#include "battle/weapon/lightning/bullet_electric.h"
#include "battle/weapon/weapon_test.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/world_skeleton.h"
#include "engine/render/sprite_renderer.h"

namespace test {
namespace {

using namespace tarnwick;

class Elements : public WeaponTest {
 protected:
  static SceneObject& Beam() { return *Piece().FirePoint->Require("Beam"); }
  static bool IsLit(const char* jet) {
    return Piece().FirePoint->Require(jet)->GetInChildren<ParticleSystem>()->emits;
  }

  // Fails the test if the condition does not come true within 8 seconds, but still returns the
  // time that passed, so the caller's own comparison runs as well.
  float SecondsUntil(const std::function<bool()>& condition) {
    const double start = Time::Now();
    EXPECT_TRUE(RunUntil(condition, 8));
    return static_cast<float>(Time::Now() - start);
  }
};

TEST_F(Elements, ADeadOrDistantCopyDoesNotHideAMonsterFromTheTower) {
  QuietFight({kTower});
  AddDummy({30, kGround});
  const Monster dying = AddDummy(kAhead);
  const Monster living = AddDummy(kAhead + Vec2(1, 0));
  // The flag alone is set, so the dying monster still stands at kAhead, nearer than the living
  // one. A tower that picked by distance without looking at the flag would waste its bolt here.
  dying->entity()->IsDead = true;
  EXPECT_FLOAT_EQ(AwaitHit(living), Attack());
}

TEST_F(Elements, TheTowerStrikesOneMonsterOfEachKindAndJumpsOn) {
  constexpr int kSecondTarget = 111001;
  constexpr int kLongerChain = 111004;
  QuietFight({kTower});
  const Monster first = AddDummy(kAhead);
  const Monster copy = AddDummy(kAhead + Vec2(1, 0));
  EXPECT_EQ(AwaitVolley(), 1);
  // The first volley was a single bolt because both dummies were of one kind. With a second kind
  // present the bolt can jump on, and the volley grows to the full chain.
  const Monster other = AddDummy(kAhead + Vec2(2, 0), 10000, kCapper);
  const int chain = ToInt(Piece().GetEntity()->GetBulletChain());
  EXPECT_EQ(AwaitVolley(), chain);
  Choose(kLongerChain);
  EXPECT_EQ(AwaitVolley(), chain + 1);
  Choose(kSecondTarget);
  // The second target brings a second chain of the same length. With a chain of 3, the volleys
  // would be 3, then 4, then 8.
  EXPECT_EQ(AwaitVolley(), 2 * (chain + 1));
  EXPECT_GT(HealthLost(first), 0);
  EXPECT_GT(HealthLost(other), 0);
  EXPECT_EQ(HealthLost(copy), 0);
}

TEST_F(Elements, ABoltWhoseTargetDiesDoesNotStrikeEarlyInItsNextUse) {
  QuietFight({kTower});
  const Monster doomed = AddDummy(kAhead);
  const Shot bolt = AwaitShot();
  const Monster next = AddDummy(kAhead + Vec2(1, 0));
  Kill(doomed);
  Step();
  ASSERT_FALSE(bolt->IsActiveAndEnabled());
  // The launch data is copied while the recycled bolt still holds it, and the next CreateBullet
  // must hand out that very object, or the test would prove nothing about reuse.
  CreateItemData again = bolt->ItemData;
  again.targetPos = next->BeatenPoint;
  ASSERT_EQ(&*BulletManager::Instance().CreateBullet(again), &bolt->Host());
  // The bolt is in use for 0.1 s before it gets a target. The strike must come 0.2 s after
  // SetTarget, so neither this wait nor time left from the last flight may count toward it.
  RunFor(0.1f);
  bolt.As<BulletElectric>()->SetTarget(next);
  EXPECT_NEAR(SecondsUntil([&] { return HealthLost(next) > 0; }), 0.2f, 0.03f);
}

TEST_F(Elements, TheTowerWeakensOnlyWhatItCanStun) {
  constexpr int kStun = 111002;
  constexpr int kWeaken = 111003;
  QuietFight({kTower});
  // Weakening is chosen first and alone, so this hit is a plain Attack(). Once the stun is there
  // too, the next hit already carries the weakening bonus.
  Choose(kWeaken);
  const Monster walker = AddMonster(kGloop, kAhead + Vec2(3, 0));
  walker->GetMonsterEntity()->InitEntityData(1, 100);
  EXPECT_NEAR(AwaitHit(walker), Attack(), 0.01);
  Choose(kStun);
  EXPECT_NEAR(AwaitHit(walker), Attack() * (1 + ValueOf(kWeaken)), 0.01);
  // The stun reaches the behaviour tree a few frames after the hit, and 0.8 s later it must be
  // over.
  Step(3);
  EXPECT_TRUE(walker->getBTreeComponent()->IsIn(RoleStateType::Paralysis));
  RunFor(0.8f);
  EXPECT_FALSE(walker->GetParalysisState());
}

TEST_F(Elements, TheBeamEndsInTheGroundAndHitsAllInItAtEachBeat) {
  // Merge ids of a piece run on from its lowest level, so + 3 is level 4.
  QuietFight({kLaser + 3});
  const Monster first = AddDummy(kAhead);
  const Monster second = AddDummy(kAhead + Vec2(1, 0));
  AwaitHit(first);
  EXPECT_FALSE(Piece().CanChangeTarget);
  EXPECT_EQ(Beam().GetInChildren<SpriteRenderer>()->material.outlineColor, Color::FromBytes(246, 37, 156));
  EXPECT_NEAR(Piece().FirePoint->Require("End")->Position().y, kGround - 0.3f, 0.4f);
  SecondsUntil([] { return Piece().CanChangeTarget; });
  // The beam has ended once the target may change again, so the loss is the sum of its beats: one
  // Attack() for each of GetBulletHitNum(). The second dummy must have lost the same, as the beam
  // does not stop at the first.
  EXPECT_NEAR(HealthLost(first) / Attack(), Piece().GetEntity()->GetBulletHitNum(), 0.01);
  EXPECT_EQ(HealthLost(second), HealthLost(first));
  EXPECT_EQ(LoopsPlaying(), 0);
}

TEST_F(Elements, TheLasersSkillsHastenStrengthenThickenAndSlow) {
  // Waits for the charging animation to begin before starting the clock, so a call made in the
  // middle of an attack still measures a charge from its start.
  const auto chargeSeconds = [this] {
    const auto playing = [] { return Piece().getSkeletonAnimation()->State().NameOn(0); };
    SecondsUntil([&] { return playing() == "loop"; });
    return SecondsUntil([&] { return playing() == "attack"; });
  };
  QuietFight({kLaser});
  const Monster dummy = AddDummy(kAhead);
  const float speed = dummy->getMoveSpeed();
  const float plainCharge = chargeSeconds();
  RunFor(2);
  for (const int skill : {110801, 110802, 110803, 110804}) Choose(skill);
  // The haste value divides the time: 0.25 would turn a charge of 2 s into 1.6 s. The strength
  // value below is added to the attack as a plain amount, while thickness and slowing are shares.
  EXPECT_NEAR(chargeSeconds(), plainCharge / (1 + ValueOf(110801)), 0.03f);
  EXPECT_NEAR(AwaitHit(dummy), Attack() + ValueOf(110802), 0.01);
  EXPECT_FLOAT_EQ(Beam().LocalScale().y, 0.3f * (1 + ValueOf(110803)));
  EXPECT_FLOAT_EQ(dummy->getMoveSpeed(), speed * (1 - ValueOf(110804)));
}

TEST_F(Elements, AStoppedLaserHasNoBeamAndADestroyedOneIsSilent) {
  QuietFight({kLaser});
  AddGiant();
  SecondsUntil([] { return Piece().getSkeletonAnimation()->State().NameOn(0) == "loop"; });
  // Stopped while still charging: neither beam nor sound may turn up in the next 2 seconds, so
  // here the wait is expected to run out.
  Piece().ChangeState(RoleStateType::Idle);
  EXPECT_FALSE(RunUntil([] { return Beam().IsActive() || LoopsPlaying() > 0; }, 2));

  // This time the piece is stopped once the beam's sound loop plays, and the beam must be gone
  // 0.15 s later.
  Piece().ChangeState(RoleStateType::Skill);
  SecondsUntil([] { return LoopsPlaying() == 1; });
  Piece().ChangeState(RoleStateType::Idle);
  RunFor(0.15f);
  EXPECT_FALSE(Beam().IsActive());

  Piece().ChangeState(RoleStateType::Skill);
  SecondsUntil([] { return LoopsPlaying() == 1; });
  // Destroyed with the loop still playing, the piece has no later state change in which to stop
  // it.
  Piece().Host().Destroy();
  Step();
  EXPECT_EQ(LoopsPlaying(), 0);
}

TEST_F(Elements, TheFlameReachesItsRangeAndGoesOutAfterItsTarget) {
  constexpr int kLongerFlame = 110203;
  QuietFight({kFlamer});
  // The dummies stand 1.1 below the piece, so that their distance along the road can be compared
  // with the range directly.
  const Vec2 level = Piece().Host().Position() - Vec2(0, 1.1f);
  const float range = Piece().GetEntity()->GetAtk_dis();
  const Monster atTheEdge = AddDummy(level + Vec2(range - 0.1f, 0));
  // Stands exactly where the lengthened range ends, hence out of reach until the skill is chosen.
  const Monster beyond = AddDummy(level + Vec2(range * (1 + ValueOf(kLongerFlame)), 0));
  EXPECT_GT(AwaitHit(atTheEdge), 0);
  EXPECT_TRUE(atTheEdge->GetCatchFireEffectSkeletonAnimation()->Host().IsActive());
  EXPECT_EQ(HealthLost(beyond), 0);
  Choose(kLongerFlame);
  EXPECT_GT(AwaitHit(beyond), 0);

  EXPECT_TRUE(IsLit("Main"));
  Kill(atTheEdge);
  Kill(beyond);
  EXPECT_NEAR(SecondsUntil([] { return !IsLit("Main"); }), 1, 0.15f);
}

TEST_F(Elements, SideFlamesBurnWhatTheMainOneMisses) {
  QuietFight({kFlamer});
  const Vec2 level = Piece().Host().Position() - Vec2(0, 1.1f);
  // This dummy keeps the flame burning, while the one above it is too high for the main jet.
  AddDummy(level + Vec2(6, 0));
  const Monster above = AddDummy(level + Vec2(8, 3.6f));
  RunFor(1);
  EXPECT_EQ(HealthLost(above), 0);
  EXPECT_FALSE(IsLit("Upper"));
  Choose(110204);
  EXPECT_FLOAT_EQ(AwaitHit(above), Attack());
  EXPECT_TRUE(IsLit("Upper"));
}

TEST_F(Elements, AFlamethrowerThatStopsLeavesAnotherPiecesThrowAlone) {
  QuietFight({kFlamer, kPitcher});
  AddGiant();
  const Shot ball = AwaitShot();
  const Vec2 start = ball->Host().Position();
  // The ball is already in flight. Were it stopped or recycled along with the flamethrower, it
  // could not climb more than a unit in the next 0.2 s.
  Piece(0).ChangeState(RoleStateType::Idle);
  RunFor(0.2f);
  EXPECT_GT(ball->Host().Position().y, start.y + 1);
}

// The last pass of the fire animation puts the flame out even when the target it leaves is alive, be it out
// of reach or gone from the fight, since no later event would.
TEST_F(Elements, TheFlameGoesOutWhenItsTargetIsLostAlive) {
  // Neither loss kills the monster: one moves it 40 units off, the other takes it out of the
  // world's list by its id.
  const std::map<std::string, std::function<void(Monster)>> losses = {
      {"out of reach",
       [](Monster monster) { monster->Host().SetPosition(monster->Host().Position() + Vec2(40, 0)); }},
      {"gone", [](Monster monster) { World().RemoveMonster(monster->entity()->GetId()); }}};
  for (const auto& [name, lose] : losses) {
    SCOPED_TRACE(name);
    QuietFight({kFlamer});
    const Monster target = AddDummy(Piece().Host().Position() + Vec2(3, -1.1f));
    EXPECT_GT(AwaitHit(target), 0);
    ASSERT_TRUE(IsLit("Main"));
    lose(target);
    EXPECT_NEAR(SecondsUntil([] { return !IsLit("Main"); }), 1, 0.15f);
    EXPECT_FALSE(Piece().isFindTarget);
  }
}

}  // namespace
}  // namespace test
