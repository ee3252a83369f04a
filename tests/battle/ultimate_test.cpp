/*
 * Fires the cars' ultimates at dummies and checks the damage, what they do to monsters and shots,
 * and that nothing stays behind. A test picks a car, which starts a quiet fight, places its
 * dummies and then fires; the projectiles hang below one common parent, where the tests find them.
 * One set of cases runs over every car in its table, and the others look at a single ultimate's
 * own rules. The last two tests turn to a contact skill and to changing the skin of a rig.
 */
#include "battle/battle_test.h"
#include "battle/skill/monster/bullet_pool.h"
#include "battle/skill/monster/monster_weapons.h"
#include "battle/skill/skill_info.h"
#include "battle/ultimate/drag_move_to_target.h"
#include "battle/ultimate/ultimate_bullet.h"
#include "battle/view/change_skeleton_component.h"
#include "engine/animation/world_skeleton.h"
#include "engine/audio/audio_system.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"

namespace tarnwick {
namespace {

class Ultimate : public test::BattleTest {
 public:
  // Car ids, named after the ultimate that the car fires.
  static constexpr int kShower = 1001;
  static constexpr int kBreath = 1002;
  static constexpr int kStorm = 1003;
  static constexpr int kCharge = 1004;
  static constexpr int kVortex = 1005;

  void Drive(int car) { Fight({.car = car, .quiet = true}); }
  static void Fire() { CarView().StartSkill(); }
  static SceneObject& Projectiles() { return *CarGenerate::Instance()->BulletParent; }
  // Health lost in units of the car's attack, so a whole number means whole hits.
  static float Hits(Monster monster) { return HealthLost(monster) / Car().GetATK(); }
};

// What one car's ultimate should do to a single dummy: a range of hits, since not all of them land
// a fixed number, and the factor by which a boss is hurt more.
struct Case {
  int car;
  const char* sound;
  float fewestHits;
  float mostHits;
  float bossFactor;
};

// Found by GoogleTest through the argument's type, so a failure names the car instead of dumping
// the bytes of the struct.
void PrintTo(const Case& ultimate, std::ostream* out) { *out << ultimate.car; }

class EachUltimate : public Ultimate, public testing::WithParamInterface<Case> {};

INSTANTIATE_TEST_SUITE_P(
    Cars, EachUltimate,
    testing::Values(Case{1001, "Audio/ShellShower", 1, 16, 2}, Case{1002, "Audio/DragonBreath", 7, 9, 2},
                    Case{1003, "Audio/ChainStorm", 7, 7, 1}, Case{1004, "Audio/IronCharge", 1, 1, 2},
                    Case{1005, "Audio/BlackHole", 9, 10, 2}, Case{1006, "Audio/TidalWall", 2, 3, 2}));

TEST_P(EachUltimate, HitsForItsAttackAndLeavesNothingBehind) {
  Drive(GetParam().car);
  for (const bool isBoss : {false, true}) {
    const Monster monster = AddDummy({5, kGround}, 100000, kGloop, isBoss);
    // Counted after the dummy is in and before the shot, so that only what the ultimate adds can
    // make a difference afterwards.
    const size_t roots = CurrentScene().Roots().size();
    Fire();
    EXPECT_EQ(Audio().CountPlaying(GetParam().sound), 1);
    RunFor(6);
    // A boss's loss is divided by its factor to bring it back to hits: one hit at factor 2 costs 2
    // attacks and counts as 1.
    const float hits = Hits(monster) / (isBoss ? GetParam().bossFactor : 1);
    EXPECT_NEAR(hits, std::round(hits), 0.01);
    EXPECT_THAT(std::round(hits),
                testing::AllOf(testing::Ge(GetParam().fewestHits), testing::Le(GetParam().mostHits)));
    EXPECT_EQ(CurrentScene().Roots().size(), roots);
    EXPECT_EQ(Projectiles().ChildCount(), 0);
    World().RemoveMonster(monster->entity()->GetId());
  }
}

TEST_P(EachUltimate, SurvivesAPauseADeathAndLeaving) {
  Drive(GetParam().car);
  const Monster monster = AddDummy({5, kGround}, 100000);
  Fire();
  RunFor(0.6f);
  Time::SetScale(0);
  const float lost = HealthLost(monster);
  RunFor(1);
  EXPECT_EQ(HealthLost(monster), lost);

  Time::SetScale(1);
  // The second ultimate starts while the first may still be under way, and the car's death and the
  // exit then come in the middle of both.
  Fire();
  Hurt(Car(), 1e9);
  RunFor(0.3f);
  World().GameExit();
  Step();
  EXPECT_TRUE(std::ranges::none_of(CurrentScene().Roots(), [](ObjectHandle root) {
    return root->GetInChildren<UltimateBullet>().IsSet();
  }));
  // Time goes on after the exit, so a timer left over from either ultimate would run here against
  // a fight that has ended.
  RunFor(6);
}

TEST_F(Ultimate, AShellThatIsTouchedAgainStartsItsBurstOverAndBlastsOnceForIt) {
  // With a single shell, the first child of the projectiles is the one under test and each hit can
  // be traced to it.
  Edit(AllTabs().TbCarSkill.Get(1)).BulletNum = 1;
  Drive(kShower);
  Fire();
  Step();
  const ObjectHandle shell = Projectiles().Children().at(0);
  ASSERT_TRUE(RunUntil([&] { return shell->Require("Effect")->IsActive(); }, 2));
  const Monster early = AddDummy(shell->Position());  // before the first blast has struck
  RunFor(0.4f);
  EXPECT_FLOAT_EQ(Hits(early), 1);
  // The second dummy touches the shell after its first blast and starts the burst over. That is
  // why the shell is still there 0.4 later, and gone another 0.3 after that.
  const Monster late = AddDummy(shell->Position());
  RunFor(0.4f);
  EXPECT_TRUE(shell);
  EXPECT_FLOAT_EQ(Hits(late), 1);
  RunFor(0.3f);
  EXPECT_FALSE(shell);
}

// The bolt runs to the monsters themselves, not to the points where they are hit.
TEST_F(Ultimate, TheStormStrikesTheMonstersAndLetsGoOfOneThatIsGone) {
  Drive(kStorm);
  const Monster near = AddDummy({5, kGround});
  const Monster far = AddDummy({9, kGround});
  // The two points must differ, or the check below could not tell which of them the bolt runs to.
  ASSERT_NE(far->Host().Position(), far->BeatenPoint->Position());
  Fire();
  Step();
  // A reference to the renderer's own list, so the later check sees the points as they are after
  // the monster is gone.
  const auto& bolt = CarView().GetSkillInfo()->Host().Require<LineRenderer>("Storm")->points;
  ASSERT_THAT(bolt, testing::Contains(far->Host().Position()));
  World().RemoveMonster(far->entity()->GetId());
  Step();
  EXPECT_EQ(bolt.back(), near->Host().Position());
}

// The victim is removed in the middle of the ultimate and its pooled object comes back as a new
// monster, far from the fight. Any damage or pull it gets there can only come from an ultimate
// that still holds on to the old one.
TEST_F(Ultimate, AMonsterBornFromAVictimsObjectTakesNoneOfItsDamage) {
  for (const int car : {kBreath, kStorm, kVortex}) {
    Drive(car);
    const Monster victim = AddDummy({5, kGround});
    AddDummy({4, kGround}, 100000, kRammer);  // keeps the fire's timer running
    Fire();
    RunFor(0.5f);
    World().RemoveMonster(victim->entity()->GetId());
    const Monster reborn = AddDummy({-1, 12});
    ASSERT_EQ(reborn, victim);
    RunFor(2);
    EXPECT_EQ(HealthLost(reborn), 0) << car;
    EXPECT_EQ(reborn->Host().Position(), Vec2(-1, 12)) << car;
    World().GameExit();
  }
}

TEST_F(Ultimate, TheVortexLiftsWalkersButNotBossesAndLetsThemDownAgain) {
  Drive(kVortex);
  const Monster walker = AddDummy({7, kGround});
  const Monster boss = AddDummy({7, kGround}, 10000, kRammer, true);
  Fire();
  RunFor(2);
  EXPECT_GT(walker->Host().Position().y, 0);
  EXPECT_EQ(boss->Host().Position().y, kGround);
  RunFor(4);
  // Being let down means both back on the ground and free of the component that pulled it; one
  // that stayed would keep moving the monster.
  EXPECT_FLOAT_EQ(walker->Host().Position().y, kGround);
  EXPECT_FALSE(walker->Host().Get<DragMoveToTarget>());
}

// Whether a shot is pulled in is the row of the monster that fired it: a plain shooter's (kind 0), not a
// lobber's (kind 3), even where the lobber's shot flies straight.
TEST_F(Ultimate, TheVortexSwallowsPlainShotsWhichFlyAgainInTheirNextUse) {
  constexpr int kWaddler = 32;  // lobs snowballs
  Drive(kVortex);
  // Gives a function that fires a bullet of the chosen type from a dummy. The skill's owner and
  // the target are set by hand, as no attack of the dummy's own does it here.
  const auto shooterOf = [&](int monster, float x) {
    const Monster shooter = AddDummy({x, kGround + 1}, 10000, monster);
    SkillInfo& skill = *shooter->Host().Require<SkillInfo>("Skill");
    skill.SetCommonEntityObject(shooter);
    shooter->TargetPos = CarView().Host().Position() + Vec2(0, 1);
    return [shooter, &skill](BulletType type) {
      return BulletPool::Instance().Fire(skill, type, BulletOf(shooter->Row()));
    };
  };
  const auto shoot = shooterOf(kCapper, 13);
  const auto lobber = shooterOf(kWaddler, 13.5f);
  Fire();
  const Vec2 eye = Projectiles().Children().at(0)->Position();
  const ObjectHandle shot = shoot(BulletType::NormalBullet)->Host();
  const ObjectHandle lob = lobber(BulletType::GrenadeBullet)->Host();
  ASSERT_TRUE(RunUntil([&] { return !shot->IsActive(); }, 2));
  // An inactive shot could also have hit the car. Its place at the eye and the unhurt car show
  // that it was swallowed.
  EXPECT_LT(Distance(shot->Position(), eye), 0.1f);
  EXPECT_EQ(HealthLost(Car()), 0);
  EXPECT_TRUE(RunUntil([] { return HealthLost(Car()) > 0; }, 2));
  EXPECT_FALSE(lob->IsActive());
  const float hurt = HealthLost(Car());
  const ObjectHandle straightLob = lobber(BulletType::NormalBullet)->Host();
  EXPECT_TRUE(RunUntil([&] { return HealthLost(Car()) > hurt; }, 2));
  EXPECT_GT(Distance(straightLob->Position(), eye), 0.1f);

  // Waits until the vortex is over. The next shot must be the very object that was swallowed, and
  // it has to reach the car, so nothing of the pull may stick to it.
  RunFor(3);
  const float lost = HealthLost(Car());
  ASSERT_EQ(&shoot(BulletType::NormalBullet)->Host(), &*shot);
  EXPECT_TRUE(RunUntil([&] { return HealthLost(Car()) > lost; }, 2));
}

TEST_F(Ultimate, TheChargeShieldsTheCarWhileItLasts) {
  Drive(kCharge);
  const float before = Car().GetHP();
  Fire();
  // No frame passes between firing and this blow, so the shield must be up at once.
  Hurt(Car(), 100);
  RunFor(4.2f);
  Hurt(Car(), 100);
  // The shield takes its value off the first blow and nothing off the second: a value of 30 would
  // mean 70 and 100, or 170 in all.
  EXPECT_NEAR(before - Car().GetHP(), 200 - AllTabs().TbBuff.Get(103).BuffValue[0], 0.01);
}

// No car has a weapon to touch with, so a monster lends its own.
TEST_F(Ultimate, AContactSkillKeepsItsWeaponOutAndLetsItHitAgain) {
  QuietFight();
  const Monster owner = AddDummy({9, kGround});
  const auto skill = Spawn(R"({"CarSkillAttack": {}})")->Get<SkillInfo>();
  skill->SetCommonEntityObject(owner);
  skill->SkillStart();
  Step();
  WeaponBase& weapon = *owner->getWeapon();
  EXPECT_TRUE(weapon.IsActiveAndEnabled());
  EXPECT_EQ(weapon.skillInfo, skill);
  // The car is put on the list of those already hit by hand. It is still there after 0.25 and gone
  // 0.1 later, which is when the weapon may hit it again.
  weapon.AddBeatenList(CarView().GetId());
  RunFor(0.25f);
  EXPECT_TRUE(weapon.IsBeaten(CarView()));
  RunFor(0.1f);
  EXPECT_FALSE(weapon.IsBeaten(CarView()));
}

using SkinChange = test::EngineTest;

TEST_F(SkinChange, PutsSpritesOnARigWithOrWithoutItsOwn) {
  const auto object =
      Spawn(R"({"WorldSkeleton": {"rig": "Skeleton/Ultimate/Vortex"}, "ChangeSkeletonComponent":
      {"EquipParts": [{"sprite": "Effects/coin", "slot": "nowhere", "key": "hole"},
      {"sprite": "Effects/coin", "slot": "hole", "key": "hole"}, {"sprite": "Effects/coin", "slot": "hole"}]}})");
  const auto worn = [&] {
    std::vector<std::string> names;
    for (const auto& picture : object->Get<WorldSkeleton>()->GetSkin()->pictures) {
      if (picture.sprite) names.push_back(picture.sprite->name);
    }
    return names;
  };
  // The parts are put on without a call from the test, within this time. The rig's own pictures
  // stay beside them, except the one they replace.
  RunFor(1.1f);
  EXPECT_THAT(worn(), testing::AllOf(testing::IsSupersetOf({"coin", "swirl"}),
                                     testing::Not(testing::Contains("hole"))));
  // A part for a slot that the rig lacks is reported and left out, and the rest are still worn.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no slot \"nowhere\"")));
  // Changing without the rig's own skin leaves just the coin. The part with the unknown slot is
  // tried again, so it is reported once more.
  object->Get<ChangeSkeletonComponent>()->ChangeSkine(std::nullopt, false);
  EXPECT_THAT(worn(), testing::ElementsAre("coin"));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace tarnwick
