/*
 * Sends shots through energy matrices and checks how these strengthen or split them. Arm builds
 * the line of fire: one weapon as piece 0, the matrices after it, and a distant target. A split
 * shot is told from a fired one by a flag in its launch data, and the ids in EnergyEEOIDList show
 * which matrices its lineage has used. Several tests recycle shots on purpose, since bullets are
 * pooled and must not carry anything over into their next flight.
 */
#include "battle/weapon/bullet.h"
#include "battle/weapon/exploding_projectile.h"
#include "battle/weapon/pitching_machine_weapon.h"
#include "battle/weapon/weapon_test.h"
#include "engine/physics/rigid_body.h"

namespace test {
namespace {

using namespace tarnwick;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kSplit = 111201;
constexpr int kBoost = 111203;
constexpr int kFurtherSplits = 111204;

class EnergyMatrix : public WeaponTest {
 protected:
  // One weapon, with matrices standing side by side in its line of fire, and a target far beyond them.
  Monster Arm(int weapon, int matrices, std::initializer_list<int> skills) {
    // The weapon must be piece 0, as Piece() without a number means the weapon in these tests and
    // Piece(1) the first matrix.
    std::vector<int> pieces(matrices + 1, kMatrix);
    pieces.front() = weapon;
    QuietFight(pieces);
    for (const int skill : skills) Choose(skill);
    const Vec2 muzzle = Piece().FirePoint->Position();
    // The matrices end up 1.3, 3.0, 4.7 and 6.4 ahead of the muzzle, level with it, well short of
    // the target at 12.5 from the weapon.
    for (int i = 1; i <= matrices; ++i) Piece(i).Host().SetPosition(muzzle + Vec2(1.7f * i - 0.4f, 0));
    return AddDummy({Piece().Host().Position().x + 12.5f, muzzle.y - 1.1f}, kEndless);
  }

  static std::vector<Shot> Splits() {
    auto shots = Out();
    std::erase_if(shots, [](Shot shot) { return !shot->ItemData.isCreateByEnergyMatrix; });
    return shots;
  }
  // Returns an empty list after 4 seconds without a split, which is how other tests show that none
  // took place.
  std::vector<Shot> AwaitSplits() {
    RunUntil([] { return !Splits().empty(); }, 4);
    return Splits();
  }
};

TEST_F(EnergyMatrix, BoostsAShotOnceHoweverManyItPasses) {
  const Monster target = Arm(kGun, 2, {kBoost});
  // Two matrices are passed but the factor is applied once: a boost of 0.2 gives 1.2 times the
  // attack, not 1.44.
  EXPECT_NEAR(AwaitHit(target), Attack() * (1 + ValueOf(kBoost)), 0.1);
  EXPECT_THAT(AwaitSplits(), IsEmpty());
}

TEST_F(EnergyMatrix, SplitsTwoShotsOffToEitherSide) {
  for (const int weapon : {kGun, kSoldier, kCannon, kShield}) {
    Arm(weapon, 1, {kSplit});
    // The heading is read from the original shot before it reaches the matrix. The order of the
    // two splits matters: the first turns 10 degrees up, the second 10 down.
    const float heading = AngleOf(AwaitShot()->direction);
    const auto splits = AwaitSplits();
    ASSERT_THAT(splits, SizeIs(2)) << weapon;
    EXPECT_NEAR(AngleOf(splits[0]->direction), heading + 10, 0.01) << weapon;
    EXPECT_NEAR(AngleOf(splits[1]->direction), heading - 10, 0.01) << weapon;
    EXPECT_THAT(splits[0]->EnergyEEOIDList, testing::ElementsAre(Piece(1).iId));
  }
}

TEST_F(EnergyMatrix, SplitsOneBallOffARisingOne) {
  Arm(kPitcher, 1, {kSplit});
  const auto splits = AwaitSplits();
  ASSERT_THAT(splits, SizeIs(1));
  Step(2);
  const Vec2 velocity = splits[0].As<PitchingMachineWeapon>()->rb->velocity;
  EXPECT_FLOAT_EQ(velocity.x, 3.6f);
  EXPECT_GT(velocity.y, 0);
}

// The new ball is aimed the way the old one's own gravity pulls: here, upwards.
TEST_F(EnergyMatrix, AimsASplitBallByTheGravityThatPullsTheOldOne) {
  Arm(kPitcher, 1, {kSplit});
  const Shot ball = AwaitShot();
  Step();
  const auto body = ball.As<PitchingMachineWeapon>()->rb;
  ASSERT_GT(body->gravityScale, 0);
  body->gravityScale = -body->gravityScale;
  const auto splits = AwaitSplits();
  ASSERT_THAT(splits, SizeIs(1));
  const Vec2 aim = splits[0]->ItemData.targetPos->Position() - splits[0]->Host().Position();
  EXPECT_NEAR(aim.x, 0, 0.01);
  EXPECT_NEAR(aim.y, 1, 0.01);
}

TEST_F(EnergyMatrix, SplitsALineageOnceOrWithItsSkillThreeTimes) {
  const auto mostSplits = [this](std::initializer_list<int> skills) {
    Arm(kShield, 4, skills);
    size_t most = 0;
    for (int frame = 0; frame < 200; ++frame, Step()) {
      // A lineage's list grows by one with each split, so its greatest length over 200 frames is
      // the number of splits in a row. Four matrices stand in the way, so a result of 1 or 3 comes
      // from the limit and not from a lack of matrices.
      for (const Shot shot : Out()) most = std::max(most, shot->EnergyEEOIDList.size());
    }
    return most;
  };
  EXPECT_EQ(mostSplits({kSplit}), 1u);
  EXPECT_EQ(mostSplits({kSplit, kFurtherSplits}), 3u);
}

TEST_F(EnergyMatrix, IgnoresAWeaponThatIsNotPhysical) {
  // The table is changed before Arm, so that the fight is set up with the new attack type.
  Edit(AllTabs().TbWeapon.Get(10001)).AtkType = 2;
  const Monster target = Arm(kGun, 1, {kSplit, kBoost});
  EXPECT_NEAR(AwaitHit(target), Attack(), 0.1);
  EXPECT_THAT(AwaitSplits(), IsEmpty());
}

TEST_F(EnergyMatrix, DoesNotSplitAShotThatWasReissuedMeanwhile) {
  Arm(kGun, 1, {kSplit});
  const Shot shot = AwaitShot();
  // The matrix has noted the shot but not yet split it. Recycling it now and reissuing the same
  // object at the car leaves a pending split with a shot that is no longer there.
  RunUntil([&] { return !shot->EnergyEEOIDList.empty(); }, 1);
  CreateItemData elsewhere = shot->ItemData;
  elsewhere.startPos = CarView().Host();
  shot->RecycleBullet();
  ASSERT_EQ(&*BulletManager::Instance().CreateBullet(elsewhere), &shot->Host());
  Step(4);
  EXPECT_THAT(Splits(), IsEmpty());
}

TEST_F(EnergyMatrix, EachSplitShellBurstsAtItsOwnPointEvenOnceTheMatrixHasStopped) {
  Arm(kCannon, 1, {kSplit});
  const auto splits = AwaitSplits();
  ASSERT_THAT(splits, SizeIs(2));
  const Vec2 start = splits[0]->Host().Position();
  // The matrix is stopped as soon as the shells exist, so they must find their bursting points,
  // about 2 units from the start, without its help.
  Piece(1).ChangeState(RoleStateType::Idle);
  RunFor(0.2f);
  for (const Shot shell : splits) {
    EXPECT_TRUE(shell.As<ExplodingProjectile>()->HasExploded());
    EXPECT_NEAR(Distance(shell->Host().Position(), start), 2, 0.4f);
  }
}

TEST_F(EnergyMatrix, ASplitSoldierBulletHasNoBouncesLeftFromItsLastFlight) {
  Arm(kSoldier, 1, {kSplit});
  const Shot shot = AwaitShot();
  const ObjectHandle used = BulletManager::Instance().CreateBullet(shot->ItemData);
  // Leaves a bullet with used bounces in the pool. The split must take that same object, which the
  // Contains check makes sure of, and must start it again at 0.
  used->Get<SoldierWeapon>()->jumpCount = 3;
  used->Get<SoldierWeapon>()->RecycleBullet();
  const auto splits = AwaitSplits();
  ASSERT_THAT(splits, testing::Contains(Shot(used->Get<SoldierWeapon>())));
  EXPECT_EQ(used->Get<SoldierWeapon>()->jumpCount, 0);
}

}  // namespace
}  // namespace test
