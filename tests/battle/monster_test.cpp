/*
 * Plays monsters through short fights and checks what they do to the car, how their shots, health
 * bars and buffs behave, and what is left once they are gone. The fixture points several monster
 * rows at sample templates and then starts a quiet fight, into which a test puts live monsters or
 * dummies. Time moves only as the test steps it, so a check runs frames until a state or a loss of
 * health shows and then compares with the table rows. World, car, clock and pools are shared by
 * all that a test does, which is why loops heal the car and clear the field between turns.
 */
#include "battle/ai/btree_component.h"
#include "battle/battle_test.h"
#include "battle/skill/monster/monster_weapons.h"
#include "battle/view/target_priority.h"
#include "engine/animation/world_skeleton.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

namespace test {
namespace {

using namespace tarnwick;

// Row ids in the monster table. The constructor below gives these five rows their sample
// templates.
constexpr int kFusebug = 21;
constexpr int kPrickle = 22;
constexpr int kScorchy = 23;
constexpr int kGazer = 24;
constexpr int kWaddler = 32;
constexpr Vec2 kAhead{8, BattleTest::kGround};

class MonsterTest : public BattleTest {
 public:
  // The roles that the meadow lacks are played by its rigs, so that these tests do not hang on another's
  // timing.
  MonsterTest() {
    // The rows are edited before the fight starts, so that a monster of these ids is built from
    // its sample from the first one on.
    Edit(RowOf(kFusebug)).Path = "Prefab/Samples/Bomber";
    Edit(RowOf(kScorchy)).Path = "Prefab/Samples/Flamer";
    for (const int id : {kPrickle, kGazer, kWaddler}) Edit(RowOf(id)).Path = "Prefab/Samples/Shooter";
    QuietFight();
  }

  static const cfg::monster::Monster& RowOf(int id) { return AllTabs().TbMonster.Get(id); }
  static bool IsIn(Monster monster, RoleStateType state) { return monster->getBTreeComponent()->IsIn(state); }
  static void Remove(Monster monster) { World().RemoveMonster(monster->entity()->GetId()); }
  // Looks at active scene roots that carry the weapon themselves. A shot that went back to its
  // pool is inactive and drops out, and a weapon that hangs below a monster is not counted.
  static std::vector<ObjectHandle> Shots() {
    std::vector<ObjectHandle> shots;
    for (SceneObject* root : CurrentScene().Roots()) {
      if (root->IsActive() && root->Get<MonsterWeapon>()) shots.push_back(root);
    }
    return shots;
  }
  // Returns whether the state came up before the limit of 15. Callers that drop the result count
  // on their later expectations to fail if it did not.
  bool RunUntilIn(Monster monster, RoleStateType state) {
    return RunUntil([=] { return IsIn(monster, state); }, 15);
  }
};

TEST_F(MonsterTest, EveryRoleClosesInAndHitsTheCarOncePerAttack) {
  const std::map<std::string, int> roles = {{"melee", kGloop},          {"straight shot", kCapper},
                                            {"moving flyer", kFlitter}, {"boss", kTallowhorn},
                                            {"spinning", kPrickle},     {"arcing shot", kWaddler},
                                            {"hovering beam", kGazer},  {"self-destructing", kFusebug}};
  for (const auto& [role, id] : roles) {
    SCOPED_TRACE(role);
    // Healing first makes the loss below start from zero in each turn, so it belongs to this role
    // alone.
    Car().RestoreHP();
    const Monster monster = Skirmish::AddMonster(id);
    ASSERT_TRUE(RunUntil([] { return HealthLost(Car()) > 0; }, 20));
    // Read at the moment of the first loss, when the monster should still stand at its row's
    // attack distance from the car.
    EXPECT_NEAR(monster->Host().Position().x - CarView().Host().Position().x, RowOf(id).AtkDistance, 0.1);
    // The extra second gives a second hit from the same attack time to show; the total must still
    // be one row's damage.
    RunFor(1);
    EXPECT_EQ(HealthLost(Car()), RowOf(id).Damage);
    Remove(monster);
    RunFor(0.1f);
    EXPECT_THAT(Shots(), testing::IsEmpty());
  }
}

using BestiaryTest = BattleTest;

// BestiaryTest is the plain BattleTest under another name, so the rows keep their own templates,
// which MonsterTest would have replaced. That also means the fight has to be started here.
TEST_F(BestiaryTest, EveryMonsterOfTheGameReachesTheCarAndHurtsIt) {
  QuietFight();
  for (const auto& row : AllTabs().TbMonster.DataList) {
    Car().RestoreHP();
    const Monster monster = Skirmish::AddMonster(row.ID);
    // Moves the monster along x only. It keeps the height it was added at, so a flyer stays in the
    // air.
    monster->Host().SetPosition({kAhead.x, monster->Host().Position().y});
    EXPECT_TRUE(RunUntil([] { return HealthLost(Car()) > 0; }, 10)) << row.ID << " " << row.Path;
    World().RemoveMonster(monster->entity()->GetId());
    Step(2);
  }
}

// The flame touches two squares at once and burns long enough for two intervals. One hit per
// interval gives 2 times the damage; counting each square by itself would give 4 times.
TEST_F(MonsterTest, AFlameHitsOncePerIntervalHoweverManySquaresItTouches) {
  const Monster flamer = AddMonster(kScorchy, {1, 0});  // level with both the body and the rack
  RunUntilIn(flamer, RoleStateType::Delay);
  EXPECT_EQ(HealthLost(Car()), 2 * RowOf(kScorchy).Damage);  // it burns for 0.67 s
}

// The later blow of 1000 lands on a monster that is already dead. If it counted as another death,
// the kill count would be 2 instead of 1.
TEST_F(MonsterTest, ASelfDestructedMonsterStaysDeadAndCountsOnce) {
  const Monster bomb = AddMonster(kFusebug, {2, kGround});
  ASSERT_TRUE(RunUntilIn(bomb, RoleStateType::Dead));
  RunFor(0.3f);
  EXPECT_TRUE(IsIn(bomb, RoleStateType::Dead));
  EXPECT_FALSE(bomb->GetHealthBarNode()->IsActive());
  Hurt(*bomb->entity(), 1000);
  RunFor(1);
  EXPECT_THAT(World().GetMonsterList(), testing::IsEmpty());
  EXPECT_EQ(GameWorldManager::Ins().KillCount(), 1);
}

TEST_F(MonsterTest, AMonsterFromThePoolRemembersNothing) {
  // This row differs from the one used below, so speed and scale have to be set again from the new
  // row, not kept from the first life.
  const Monster first = AddMonster(kCapper + 100, {5, kGround});
  RunUntilIn(first, RoleStateType::Skill);
  first->IsFlyingShieldDamageAdd = first->IsFlyingShieldCirRateAdd = true;
  first->AddBuff(BuffId(BuffType::JianSu));
  Hurt(*first->entity(), 20);
  Remove(first);

  const Monster second = AddMonster(kCapper, kAhead);
  // Everything after this proves something only if the pool handed out the same object, so the
  // test stops here if it did not.
  ASSERT_EQ(second, first);
  EXPECT_FALSE(second->IsFlyingShieldDamageAdd || second->IsFlyingShieldCirRateAdd || second->GetTarget());
  EXPECT_FLOAT_EQ(second->Host().LocalScale().x, 1);
  EXPECT_EQ(second->getMoveSpeed(), RowOf(kCapper).Speed);
  // 3 is the width of the full bar; the first life left it shorter, after a loss of 20.
  EXPECT_EQ(second->Host().Require<SpriteRenderer>("healthBar/fill")->Size().x, 3);
  // A whole attack is played as well, since a skill left half done by the first life could block
  // the next one or hit twice.
  RunUntilIn(second, RoleStateType::Delay);
  RunFor(0.5f);
  EXPECT_EQ(HealthLost(Car()), RowOf(kCapper).Damage);
}

// The fill is 3 wide at full health and shrinks in proportion: 50 of 100 left gives 1.5, and 25
// left gives 0.75. The last blow hides the bar and leaves the width at 0.75.
TEST_F(MonsterTest, AHealthBarShrinksWithHealthAndIsHiddenAtNone) {
  const Monster dummy = AddDummy(kAhead, 100);
  const ObjectHandle bar = dummy->GetHealthBarNode();
  const auto width = [&] { return bar->Require<SpriteRenderer>("fill")->Size().x; };
  Hurt(*dummy->entity(), 50);
  EXPECT_TRUE(bar->IsActive());
  EXPECT_FLOAT_EQ(width(), 1.5f);

  bar->SetActive(false);  // as a self-destruction hides it
  Hurt(*dummy->entity(), 25);
  EXPECT_TRUE(bar->IsActive());
  EXPECT_FLOAT_EQ(width(), 0.75f);

  Hurt(*dummy->entity(), 100);
  EXPECT_FALSE(bar->IsActive());
  EXPECT_FLOAT_EQ(width(), 0.75f);
}

// The monster is put behind the car in the middle of its attack. It is still listed two frames
// later, and once the attack is over it is removed without counting as a kill.
TEST_F(MonsterTest, AMonsterThatPassesTheCarFinishesItsAttackAndVanishes) {
  const Monster gloop = AddMonster(kGloop, {2, kGround});
  RunUntilIn(gloop, RoleStateType::Skill);
  gloop->Host().Translate({-20, 0});
  Step(2);
  EXPECT_EQ(World().GetMonsterList().size(), 1u);
  RunFor(1);
  EXPECT_THAT(World().GetMonsterList(), testing::IsEmpty());
  EXPECT_EQ(GameWorldManager::Ins().KillCount(), 0);
}

// The walker stays in place while the flyer is added, so the change from false to true is the
// flyer's doing.
TEST_F(MonsterTest, AFlyerOverheadHoldsTheCarUpAndAWalkerDoesNot) {
  AddDummy({-2, kGround});
  Step(2);
  EXPECT_FALSE(World().GetIsCarStopMove());
  AddDummy({-1.1f, 5}, 10, kFlitter);
  Step(2);
  EXPECT_TRUE(World().GetIsCarStopMove());
}

// The first gazer's beam goes back to the pool by hand while its attack runs on, and the second
// gazer gets the same object. When the first attack ends, it must not take back a beam that now
// belongs to another.
TEST_F(MonsterTest, ABeamThatEndedEarlyIsNotTakenFromItsNextUser) {
  const Monster first = AddMonster(kGazer, {5, 4});
  ASSERT_TRUE(RunUntil([] { return !Shots().empty(); }, 5));
  const ObjectHandle beam = Shots().front();
  beam->Get<MonsterWeapon>()->RecylePool();
  const Monster second = AddDummy({5, 5}, 10, kGazer);
  second->SetSkillName("attack");
  second->StartSkill();
  second->getSkeletonAnimation()->Advance(0.55f);  // to its shot
  // Freezes the second attack right after its shot. Otherwise its own end could take the beam back
  // and hide what the first one does.
  second->getSkeletonAnimation()->timeScale = 0;
  ASSERT_EQ(Shots(), std::vector{beam});
  RunUntilIn(first, RoleStateType::Delay);
  EXPECT_EQ(Shots(), std::vector{beam});
}

// An attack that is broken off never ends, so its beam waits for the end of the next one, which takes back
// the oldest beam still out and leaves its own.
TEST_F(MonsterTest, TheEndOfABeamAttackTakesBackOnlyTheOldestBeam) {
  const Monster gazer = AddDummy({5, 4}, 10, kGazer);
  gazer->SetSkillName("attack");
  const auto shoot = [&] {
    gazer->StartSkill();
    gazer->getSkeletonAnimation()->Advance(0.55f);  // to its shot
  };
  shoot();
  ASSERT_EQ(Shots().size(), 1u);
  const ObjectHandle first = Shots().front();
  shoot();
  std::vector<ObjectHandle> later = Shots();
  // With the first beam taken out, exactly one must remain. Had the second attack reused the first
  // beam, nothing would be left to tell apart.
  std::erase(later, first);
  ASSERT_EQ(later.size(), 1u);
  gazer->getSkeletonAnimation()->Advance(2);  // past its end
  EXPECT_EQ(Shots(), later);
}

// The grenade is recycled in mid-flight. If its arc kept running, it would go on moving an object
// that lies in the pool and may be handed out again.
TEST_F(MonsterTest, AGrenadesArcEndsWithItsFlight) {
  AddMonster(kWaddler, {6, kGround});
  ASSERT_TRUE(RunUntil([] { return !Shots().empty(); }, 5));
  const ObjectHandle grenade = Shots().front();
  grenade->Get<MonsterWeapon>()->RecylePool();
  const Vec2 parked = grenade->Position();
  RunFor(1);
  EXPECT_EQ(grenade->Position(), parked);
}

// Their steps are per frame, so a pause stops the flight and the beam's narrowing but not the turning or
// the growing.
TEST_F(MonsterTest, InAPauseShotsStillTurnAndABeamStillGrows) {
  for (const int id : {kPrickle, kWaddler}) {
    SCOPED_TRACE(id);
    AddMonster(id, {6, kGround});
    ASSERT_TRUE(RunUntil([] { return !Shots().empty(); }, 5));
    const ObjectHandle shot = Shots().front();
    Time::SetScale(0);
    const Vec2 position = shot->Position();
    const float turn = shot->LocalRotation();
    Step(3);
    EXPECT_EQ(shot->Position(), position);
    // Three frames turn the shot by 30 degrees, so 10 a frame. The remainder folds full circles
    // away: from 350 to 20 the difference is -330, less 30 is -360, which counts as 0.
    EXPECT_NEAR(std::remainder(shot->LocalRotation() - turn - 30, 360.f), 0, 0.01);
    Time::SetScale(1);
    // Clears the field so that the first shot found in the next turn comes from the next monster.
    World().OnEnd();
    NextNode();
  }

  AddMonster(kGazer, {5, 4});
  ASSERT_TRUE(RunUntil([] { return !Shots().empty(); }, 5));
  const auto beam = Shots().front()->Require<SpriteRenderer>(".");
  Time::SetScale(0);
  Step();
  const Vec2 size = beam->Size();
  Step();
  // One paused frame gives the growth per frame, and the next must add the same again, so the
  // length grows evenly while the width stays as it was.
  const float step = beam->Size().x - size.x;
  EXPECT_GT(step, 0);
  Step();
  EXPECT_NEAR(beam->Size().x - size.x, 2 * step, 1e-3);
  EXPECT_EQ(beam->Size().y, size.y);
}

// Both counts are taken one step after the end of a node, the first with nothing fought, so any
// shot or effect left over shows as a difference.
TEST_F(MonsterTest, TheEndOfANodeTakesTheShotsAndEffectsInUse) {
  World().OnEnd();
  Step();
  const int objects = CurrentScene().CountObjects();
  NextNode();
  AddMonster(kCapper, {5, kGround});
  AddMonster(kWaddler, {6, kGround});
  ASSERT_TRUE(RunUntil([] { return HealthLost(Car()) > 0; }, 5));
  // Without a shot still in flight the count below would say nothing about shots in use.
  ASSERT_FALSE(Shots().empty());
  World().OnEnd();
  Step();
  EXPECT_EQ(CurrentScene().CountObjects(), objects);
}

TEST_F(MonsterTest, AStunHoldsAMonsterForItsTimeAndThenItWalksOn) {
  const Monster gloop = AddMonster(kGloop, kAhead);
  RunFor(0.5f);
  const auto& stun = AllTabs().TbBuff.Get(BuffId(BuffType::Xuanyun));
  gloop->SetParalysisState(true, &stun);
  // The position is read two frames into the stun and must then stay exactly the same until
  // shortly before the row's time is up.
  Step(2);
  const float x = gloop->Host().Position().x;
  RunFor(stun.BuffTime - 0.1f);
  EXPECT_EQ(gloop->Host().Position().x, x);
  EXPECT_TRUE(gloop->Host().Require("ParalyEffect")->IsActive());
  RunFor(0.5f);
  EXPECT_LT(gloop->Host().Position().x, x);
  EXPECT_FALSE(gloop->Host().Require("ParalyEffect")->IsActive());
}

TEST_F(MonsterTest, BuffsDoNotStackAndUndoThemselves) {
  const Monster gloop = AddDummy(kAhead);
  const auto& slow = AllTabs().TbBuff.Get(BuffId(BuffType::JianSu));
  gloop->AddBuff(slow.ID);
  gloop->AddBuff(slow.ID);
  gloop->AddIndependentBuff(BuffId(BuffType::RanShao));
  // The value is a percentage added to the speed, so -30 would leave 0.7 of it. Had the second
  // buff stacked, the factor would apply twice.
  EXPECT_FLOAT_EQ(gloop->getMoveSpeed(), RowOf(kGloop).Speed * (1 + slow.BuffValue[0] / 100));
  EXPECT_TRUE(gloop->Host().Require("CatchFireEffect")->IsActive());
  // One wait serves both buffs, so the burning must have ended by the time the slowing has.
  RunFor(slow.BuffTime + 0.1f);
  EXPECT_FLOAT_EQ(gloop->getMoveSpeed(), RowOf(kGloop).Speed);
  EXPECT_FALSE(gloop->Host().Require("CatchFireEffect")->IsActive());
}

// Added through WorldBase under a guid, the same buff does stack: two of them multiply the speed
// by the factor twice. Removing another guid changes nothing, and removing the shared one undoes
// both at once.
TEST_F(MonsterTest, RemovingABuffUndoesAllThatShareItsGuidUntilTheBuffsAreCleared) {
  const Monster gloop = AddDummy(kAhead);
  const auto& slow = AllTabs().TbBuff.Get(BuffId(BuffType::JianSu));
  const float speed = gloop->getMoveSpeed();
  const float slowed = speed * (1 + slow.BuffValue[0] / 100);
  Entity& entity = *gloop->entity();
  const EntityId id = entity.GetId();

  constexpr BuffGuid kShared = 7;
  WorldBase::AddBuff(slow.ID, id, id, 0, kShared);
  WorldBase::AddBuff(slow.ID, id, id, 0, kShared);
  WorldBase::RemoveBuff(id, kShared + 1);
  EXPECT_FLOAT_EQ(gloop->getMoveSpeed(), slowed * (1 + slow.BuffValue[0] / 100));
  WorldBase::RemoveBuff(id, kShared);
  EXPECT_FLOAT_EQ(gloop->getMoveSpeed(), speed);
  EXPECT_FALSE(entity.HasBuff(slow.ID));

  const BuffGuid kept = WorldBase::AddBuff(slow.ID, id, id);
  // Clearing forgets which guid the buff was added under but leaves the buff itself. The removal
  // that follows finds nothing to undo, so the monster stays slowed.
  entity.ClearBuff();
  WorldBase::RemoveBuff(id, kept);
  EXPECT_TRUE(entity.HasBuff(slow.ID));
  EXPECT_FLOAT_EQ(gloop->getMoveSpeed(), slowed);
}

TEST_F(MonsterTest, ARepelWaitsOutAPause) {
  const Monster gloop = AddDummy(kAhead);
  const auto& repel = AllTabs().TbBuff.Get(BuffId(BuffType::JiTui));
  Time::SetScale(0);
  Step();
  gloop->AddBuff(repel.ID);
  Step(100);
  EXPECT_EQ(gloop->Host().Position(), kAhead);
  Time::SetScale(1);
  RunFor(1);
  // The push is a fixed step per frame, so the whole way is that step times the number of frames
  // in the buff's time. The tolerance allows one frame more or less.
  EXPECT_NEAR(gloop->Host().Position().x - kAhead.x, repel.BuffValue[0] * repel.BuffTime / kFrame,
              repel.BuffValue[0] * 1.01);
}

// Distances run along x from 0: flyer 1.0, walker 1.4, boss 1.8. Pairs 0.4 apart are settled by
// priority, while at 0.8 apart the nearer wins. The three comparisons form a circle, so no
// ordinary sort can be used on them and the outcome depends on the order of the input.
TEST_F(MonsterTest, TargetsAreOrderedByDistanceUnlessNearlyAsFar) {
  const Monster flyer = AddDummy({1.0f, 5}, 10, kFlitter);
  const Monster walker = AddDummy({1.4f, kGround});
  const Monster boss = AddDummy({1.8f, kGround}, 10, kGloop, true);
  const Monster far = AddDummy({9, kGround}, 10, kGloop, true);
  EXPECT_LT(CompareTargetPriority(boss, walker, 0), 0);
  EXPECT_LT(CompareTargetPriority(walker, flyer, 0), 0);
  EXPECT_LT(CompareTargetPriority(flyer, boss, 0), 0);
  // Each newcomer moves up from the end past those it beats. The flyer passes far, the walker
  // passes far and the flyer, and the boss passes far but stops behind the flyer, so it never
  // meets the walker.
  EXPECT_THAT(SortTargetsByPriority({far, flyer, walker, boss}, 0),
              testing::ElementsAre(walker, flyer, boss, far));
  Hurt(*walker->entity(), 1e6);
  EXPECT_THAT(SortTargetsByPriority({far, boss, walker, flyer}, 0), testing::ElementsAre(flyer, boss, far));
}

}  // namespace
}  // namespace test
