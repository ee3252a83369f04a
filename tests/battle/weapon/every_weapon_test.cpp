/*
 * Runs one set of tests over nine weapons, from the gun to the tower, and adds a separate test for
 * the circles that mark their range. A WeaponCase supplies the piece and the sound that announces
 * its attack. BeginAttack brings a fight to the middle of an attack, from where the tests pause
 * it, kill the car or leave the battle. Damage is worked out from the tables or from Attack(), so
 * the expectations follow the data.
 */
#include "battle/skill/bullet_effect.h"
#include "battle/weapon/weapon_test.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace test {
namespace {

using namespace tarnwick;

// The merge id is that of the lowest level; higher levels follow it, so level 4 is mergeId + 3.
struct WeaponCase {
  const char* name;
  int mergeId;
  const char* sound;
};

// The suite is instantiated with PrintToStringParamName, so this output becomes part of the test
// names. The names must therefore be unique and hold nothing but letters, digits and underscores.
void PrintTo(const WeaponCase& weapon, std::ostream* out) { *out << weapon.name; }

class EveryWeapon : public WeaponTest, public testing::WithParamInterface<WeaponCase> {
 protected:
  // Plays on to the moment when a shot, a beam or a flame is on its way.
  Monster BeginAttack() {
    QuietFight({GetParam().mergeId});
    const Monster giant = AddGiant();
    // Beams and flames may put no shot in Out(), so lost health counts as a sign of an attack as
    // well.
    EXPECT_TRUE(RunUntil([&] { return !Out().empty() || HealthLost(giant) > 0; }, 8));
    return giant;
  }
};

TEST_P(EveryWeapon, HitsForItsAttackAtTheLowestAndHighestMergeLevel) {
  for (const int level : {1, 4}) {
    const auto& merge = AllTabs().TbWeaponMerge.Get(GetParam().mergeId + level - 1);
    // The merge level adds a percentage to the base attack: 100 with an AtkAdd of 20 makes 120.
    const float attack = AllTabs().TbWeapon.Get(merge.Weaponid).Atk * (1 + Percent(merge.AtkAdd));
    QuietFight({merge.ID});
    const Monster giant = AddDummy(kAhead, 10000, kTallowhorn);
    EXPECT_TRUE(RunUntil([] { return Audio().CountPlaying(GetParam().sound) > 0; }, 8));
    // Some weapons may have hit by the time their sound is noticed. That loss is then the hit to
    // compare, since waiting for another would measure a later one.
    EXPECT_NEAR(HealthLost(giant) > 0 ? HealthLost(giant) : AwaitHit(giant), attack, 0.01)
        << "level " << level;
  }
}

TEST_P(EveryWeapon, AddsItsBossBonusAndItsCriticalDamage) {
  constexpr int kBossSkill = 200303;
  // A ratio of 100 makes the critical hit certain, so one hit is enough to compare. The boss bonus
  // and the critical damage multiply each other: 0.5 and 1 would give 3 times the attack.
  for (const auto& weapon : AllTabs().TbWeapon.DataList) Edit(weapon).CritRatio = 100;
  QuietFight({GetParam().mergeId});
  Choose(kBossSkill);
  const Monster boss = AddDummy(kAhead, 10000, kTallowhorn, true);
  EXPECT_NEAR(AwaitHit(boss), Attack() * (1 + ValueOf(kBossSkill)) * (1 + Piece().GetEntity()->GetCrit()),
              0.01);
}

TEST_P(EveryWeapon, StandsStillInAPause) {
  const Monster giant = BeginAttack();
  Time::SetScale(0);
  // Two frames let what was already under way settle before the values to compare are taken.
  Step(2);
  const float lost = HealthLost(giant);
  const int objects = CurrentScene().CountObjects();
  Step(200);
  EXPECT_EQ(HealthLost(giant), lost);
  EXPECT_EQ(CurrentScene().CountObjects(), objects);
  Time::SetScale(1);
  EXPECT_GT(AwaitHit(giant), 0);
}

TEST_P(EveryWeapon, FallsSilentWithTheCarAndFightsOnAfterARevive) {
  const Monster giant = BeginAttack();
  Hurt(Car(), kEndless);
  RunFor(10);
  EXPECT_THAT(Out(), testing::IsEmpty());
  EXPECT_THAT(Out<BulletEffect>(), testing::IsEmpty());
  EXPECT_EQ(LoopsPlaying(), 0);
  // With the car dead no hit arrives, and AwaitHit then gives 0.
  EXPECT_EQ(AwaitHit(giant), 0);

  Car().IsDead = false;
  // Clearing the flag does not set the pieces going by itself in this test; they are put back into
  // the attacking state here.
  CarGenerate::Instance()->ChangeEquipState(RoleStateType::Skill);
  EXPECT_GT(AwaitHit(giant), 0);
}

TEST_P(EveryWeapon, LeavesNothingBehindWhenTheBattleIsLeftInMidAttack) {
  const auto leave = [this] {
    BeginAttack();
    World().GameExit();
    CurrentScene().Load("Game");
    RunFor(3);
    return CurrentScene().CountObjects();
  };
  // The first round sets the measure, as the reloaded scene has objects of its own. Anything left
  // behind by an attack would make the second count higher.
  const int objects = leave();
  EXPECT_EQ(LoopsPlaying(), 0);
  EXPECT_EQ(leave(), objects);
}

// The skill is scaled once more than its piece, so that the two kinds differ whatever scale the art has.
TEST_F(WeaponTest, SomeRangeCirclesTakeTheSkillsScaleAndSomeDoNot) {
  const auto restartScaled = [] {
    const ObjectHandle skill = Piece().Host().Require("Skill");
    skill->SetLocalScale(2);
    // The circle is set up on entering the Skill state, so the piece has to leave that state and
    // enter it again for the new scale to count.
    Piece().ChangeState(RoleStateType::Idle);
    Piece().ChangeState(RoleStateType::Skill);
    // The radius as a share of the attack distance, and the scale.
    return std::pair(skill->Require<CircleCollider>(".")->Radius() / Piece().GetEntity()->GetAtk_dis(),
                     skill->WorldScale().x);
  };
  // The gun's template stands in for the rotating shield's piece, which the game lacks.
  AddAsset("Prefab/Equip/SkeletonWeapon/1100", Assets().Read("Prefab/Equip/RotatingShield"));
  // The merge id, and whether the circle takes the scale.
  const std::map<std::string, std::pair<int, bool>> pieces = {
      {"Rotating shield", {kGun, false}}, {"Soldier", {kSoldier, true}}, {"Rocket", {kRocket, true}},
      {"Cannon", {kCannon, true}},        {"Shield", {kShield, false}},  {"Tower", {kTower, false}}};
  for (const auto& [name, piece] : pieces) {
    SCOPED_TRACE(name);
    QuietFight({piece.first});
    const auto [radius, scale] = restartScaled();
    ASSERT_NE(scale, 1);
    // Where the circle takes the scale, its radius is divided by it: at a scale of 2 the share is
    // 0.5, and the circle still reaches the attack distance in the world. The others keep a share
    // of 1 and so grow with the scale.
    EXPECT_FLOAT_EQ(radius, piece.second ? 1 / scale : 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Weapons, EveryWeapon,
                         testing::Values(WeaponCase{"Gun", WeaponTest::kGun, "Audio/GunShot"},
                                         WeaponCase{"Soldier", WeaponTest::kSoldier, "Audio/CannonShot"},
                                         WeaponCase{"Flamer", WeaponTest::kFlamer, "Audio/Flame"},
                                         WeaponCase{"Rocket", WeaponTest::kRocket, "Audio/RocketLaunch"},
                                         WeaponCase{"Pitcher", WeaponTest::kPitcher, "Audio/BallThrow"},
                                         WeaponCase{"Cannon", WeaponTest::kCannon, "Audio/CannonWindUp"},
                                         WeaponCase{"Laser", WeaponTest::kLaser, "Audio/LaserLoop"},
                                         WeaponCase{"Shield", WeaponTest::kShield, "Audio/ShieldThrow"},
                                         WeaponCase{"Tower", WeaponTest::kTower, "Audio/Zap"}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace test
