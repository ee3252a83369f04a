/*
 * Checks the player's car and its pieces in running fights: place and health, damage, merge and
 * skill bonuses, healing, coins and aiming. A test may first edit table rows to get round numbers;
 * it then begins a fight with given merge ids, deals hits, chooses skills or lets time pass, and
 * reads the result. Ending a node with OnEnd and calling NextNode shows what carries over.
 */
#include "battle/battle_test.h"
#include "battle/entity/damage_mng.h"
#include "config/equip_type.h"
#include "engine/animation/world_skeleton.h"
#include "engine/render/camera.h"

namespace test {
namespace {

using namespace tarnwick;
using Hit = Skirmish::Hit;

constexpr int kGun = 110001;
constexpr int kRocket = 110301;
constexpr int kToolbox = 110401;
constexpr int kFuel = 110501;
constexpr int kCannon = 110701;
constexpr int kSkimmer = 110901;
constexpr int kOil = 111101;
constexpr int kMoney = 111201;

class CarTest : public BattleTest {
 public:
  static const EquipEntity& Stats(int piece = 0) { return *Piece(piece).GetEntity(); }

  // What the next tick of the oil pieces heals, from nearly wrecked.
  float NextOilTick() {
    // The car is left with 1 health, and the first rise past 1.5 is taken as the tick. If none
    // comes within 10 seconds, the result is about 0.
    Car().RestoreHP();
    Hurt(Car(), Car().GetMaxHP() - 1);
    RunUntil([] { return Car().GetHP() > 1.5; }, 10);
    return Car().GetHP() - 1;
  }
};

// Before it drives in, the car waits off the left of the screen, at least the length of the longest car with
// its rack beyond the edge, so that no part of it shows there.
TEST_F(CarTest, EveryCarWaitsOutOfSightForItsDriveIn) {
  constexpr float kBeforeDriveIn = 0.3f;
  constexpr float kLongestCar = 6.5f;
  // Begun directly, since Fight would play on until the car has arrived.
  const auto run = Skirmish::Begin({.pieces = {kToolbox, kGun}});
  RunFor(kBeforeDriveIn);
  const float leftEdge = CarGenerate::Instance()->GameCamera()->View().min.x;
  EXPECT_LT(CarView().Host().Position().x + kLongestCar, leftEdge);
}

TEST_F(CarTest, EveryCarCarriesItsRackUprightOnItsDeck) {
  for (const auto& car : AllTabs().TbCar.DataList) {
    SCOPED_TRACE(car.Path);
    Fight({.pieces = {kToolbox}, .car = car.ID, .quiet = true});
    const Vec2 piece = Piece().Host().Position() - CarView().Host().Position();
    EXPECT_LT(Distance(piece, {-0.8f, 3.8f}), 0.15);  // cells 1 and 2 of the bottom row
    // The remainder turns 359.5 into -0.5, so an angle just short of a full turn counts as upright
    // too.
    EXPECT_NEAR(std::remainder(Piece().Host().Rotation(), 360), 0, 1);
    EXPECT_EQ(World().TopAndRightBoundary.size(), 6u);
    EXPECT_EQ(Car().GetMaxHP(), car.Hp + Stats().GetHP());
  }
}

TEST_F(CarTest, AHitPassesReductionAndShieldBeforeHealth) {
  QuietFight({kToolbox});
  RunFor(Stats().GetCD());
  const float shield = Stats().GetShield_num();
  ASSERT_EQ(Car().GetShield(), shield);
  const int reduction = BuffId(BuffType::ShangHaiJianMian);
  Edit(AllTabs().TbBuff.Get(reduction)).BuffValue = {60};

  WorldBase::AddBuff(reduction, Car().GetId(), Car().GetId());
  Hurt(Car(), 10);
  // 60 % off leaves 4 of the 10, and the shield takes them.
  EXPECT_FLOAT_EQ(Car().GetShield(), shield - 4);
  const BuffGuid second = WorldBase::AddBuff(reduction, Car().GetId(), Car().GetId());
  Hurt(Car(), 100);  // 120 % off gives nothing back
  EXPECT_FLOAT_EQ(Car().GetShield(), shield - 4);
  WorldBase::RemoveBuff(Car().GetId(), second);
  Hurt(Car(), 101);
  EXPECT_EQ(Car().GetShield(), 0);
  // The hit of 101 * 0.4 = 40.4 meets a shield of which 4 are already gone, so health loses 40.4 -
  // (shield - 4).
  EXPECT_NEAR(HealthLost(Car()), 44.4 - shield, 0.01);
  EXPECT_EQ(Shown().hits.back(), (Hit{40, true}));

  const EntityId monster = AddDummy({8, kGround})->entity()->GetId();
  DamageMng::HandleDamge({.uBeatenEntityID = monster, .demageValue = 30.9f});
  EXPECT_EQ(Shown().hits.back(), (Hit{30, false}));
  // The extra damage is added to the plain: 30 + 20 = 50.
  DamageMng::HandleDamge({.uBeatenEntityID = monster, .demageValue = 30, .isCir = true, .cirDamageVal = 20});
  EXPECT_EQ(Shown().hits.back(), (Hit{50, true}));
}

TEST_F(CarTest, MergeBonusesAndSkillsAreSharesOfTheBaseValue) {
  const auto& gun = AllTabs().TbWeapon.Get(10001);
  Edit(gun).CritRatio = 10;
  Edit(AllTabs().TbWeaponMerge.Get(kGun + 1)).CritRatioAdd = 50;
  Edit(AllTabs().TbWeaponMerge.Get(kGun + 1)).CritAdd = 50;
  Edit(AllTabs().TbSkill.Get(110002)).WeaponValue.at(0).AttrNum = 50;
  QuietFight({kGun + 1, kRocket});
  // Half of the 10 % is added to it, which makes 15 %, not 60 %.
  EXPECT_FLOAT_EQ(Stats().GetCrit_ratio(), 0.15f);
  EXPECT_FLOAT_EQ(Stats().GetCrit(), 1.5f * Percent(gun.Crit));

  Choose(110002);
  Choose(110002);
  for (int node = 0; node < 2; ++node) {
    // The second round runs in the next node, where the skill must still hold and must not have
    // been applied again.
    EXPECT_FLOAT_EQ(Stats().GetCD(), gun.Cdtime / 2);
    EXPECT_EQ(Stats(1).GetCD(), Stats(1).Row().Cdtime);
    World().OnEnd();
    NextNode();
  }
}

TEST_F(CarTest, ANeighbourGetsASkillOnceForEachSquareThatTouches) {
  QuietFight({kToolbox, kGun, kFuel});  // the gun lies on the toolbox, with the fuel beside it
  const float attack = Stats(1).GetATK();
  Choose(110401);
  // The gun gains two equal shares of 0.2 of its attack, to match the two entries that are listed
  // below.
  EXPECT_FLOAT_EQ(Stats(1).GetATK(), attack * 1.4f);
  EXPECT_EQ(CarGenerate::Instance()->GetNearGridEquip(cfg::EquipType::gongjuxiang).size(), 2u);
}

TEST_F(CarTest, FuelMendsTheCarUpToItsMaximum) {
  QuietFight({kFuel});
  const float amount = Stats().GetRegenerationNum();
  Hurt(Car(), amount * 1.5f);
  RunFor(Stats().GetCD());
  EXPECT_FLOAT_EQ(HealthLost(Car()), amount / 2);
  // The second tick could mend a whole amount, but only half of one is missing.
  RunFor(Stats().GetCD() + kFrame);
  EXPECT_EQ(HealthLost(Car()), 0);
}

TEST_F(CarTest, EmergencyRepairsDoubleTheOilOnceInEveryNode) {
  QuietFight({kOil});
  const float normal = NextOilTick();
  Choose(111103);
  EXPECT_NEAR(NextOilTick(), 2 * normal, 0.01);
  EXPECT_NEAR(NextOilTick(), normal, 0.01);

  Choose(111104);
  // A new node makes the one double heal available again, now larger by the buff's share.
  World().OnEnd();
  NextNode();
  EXPECT_NEAR(NextOilTick(), 2 * normal * (1 + Percent(Stats().GetUrgenHpBuff()->BuffValue[0])), 0.01);
}

TEST_F(CarTest, CoinSkillsPayOnceAndInterestIsCapped) {
  QuietFight({kMoney});
  const auto valueOf = [](int skill) { return AllTabs().TbSkill.Get(skill).EtrxValue.at(0); };
  for (const int skill : {200701, 200501, 200601, 200401}) Choose(skill);
  // A null skill adds nothing to the four that are counted below.
  Car().AddSkill(nullptr, true);
  World().OnEnd();
  NextNode();
  EXPECT_EQ(World().GetSkills().size(), 4u);
  EXPECT_EQ(World().InitEquipCount, 4);
  EXPECT_EQ(GameWorldManager::Ins().GetCoin(), valueOf(200701));
  // Even with 100000 coins the turn brings just 100 and two table values, so the gain does not
  // grow with the balance without limit.
  GameWorldManager::Ins().SetCoin(100000);
  EXPECT_EQ(Car().GetTurnAddCoin(), 100 + valueOf(200501) + AllTabs().TbWeaponMerge.Get(kMoney).CoinAdd);
}

TEST_F(CarTest, EachKindOfPieceHasItsOwnChoiceOfTarget) {
  QuietFight({kGun, kRocket, kSkimmer, kCannon, kToolbox});
  const Monster nearest = AddDummy({0, kGround}, 1e6);
  const Monster middle = AddDummy({6, kGround}, 1e6);
  AddDummy({7, kGround}, 1e6);
  AddDummy({30, kGround});
  Step(2);
  // The dummy at 6 stands between those at 0 and 7, so the second pair of pieces picks neither the
  // nearest nor the furthest.
  for (const auto& [piece, target] : {std::pair{0, nearest}, {1, nearest}, {2, middle}, {3, middle}}) {
    EXPECT_THAT(Piece(piece).GetEnemyList(1), testing::ElementsAre(target)) << "piece " << piece;
  }
  EXPECT_TRUE(Piece(0).isFindTarget);
  EXPECT_FALSE(Piece(4).isFindTarget);
}

// The barrel's bone is held at the target times the skeleton's own scale, in the space that the scale then
// stretches again: unscaled or mirrored, the piece aims right at its target; stretched, it aims further. The
// car rocks a little, and the aim follows a frame or two behind.
TEST_F(CarTest, APieceAimsByItsSkeletonsOwnScale) {
  QuietFight({kGun});
  const Monster target = AddDummy({2, kGround}, 1e6);
  const auto skeleton = Piece().getSkeletonAnimation();
  const int bone = skeleton->FindBone("puff");
  for (const Vec2& scale : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{2, 0.5f}}) {
    skeleton->SetScale(scale);
    Step(60);
    const Vec2 seen = skeleton->Host().ToLocal(target->BeatenPoint->Position());
    const Vec2 aimed = skeleton->BonePosition(bone);
    // For the scale 2, 0.5 the aim lies at 4 times the seen x and a quarter of the seen y; a
    // mirrored axis gives -1 * -1 = 1 and changes nothing.
    EXPECT_NEAR(aimed.x, seen.x * scale.x * scale.x, 0.1) << scale.x << ", " << scale.y;
    EXPECT_NEAR(aimed.y, seen.y * scale.y * scale.y, 0.1) << scale.x << ", " << scale.y;
  }
}

}  // namespace
}  // namespace test
