/*
 * Launches projectile templates straight through the bullet manager, or through a prefab put in a
 * piece's place, and follows them from launch to hit to recycling. Most of the tests start a quiet
 * fight with one piece, put a dummy ahead, then play timed stretches between their checks. They
 * read the result from the health the target lost and from the projectiles still out. The last one
 * builds its objects from a scene description instead.
 */
#include "battle/skill/equip_skill.h"
#include "battle/weapon/weapon_test.h"
#include "engine/render/line_renderer.h"

namespace test {
namespace {

using namespace tarnwick;
using testing::Contains;
using testing::IsEmpty;

// No piece of the game uses these classes, so each test brings its own templates.
class SpareWeapons : public WeaponTest {
 protected:
  // Has the first piece launch that template once, and then hold its fire.
  Shot Launch(const std::string& name, Monster target) {
    CreateItemData request;
    request.startPos = Piece().FirePoint;
    request.targetPos = target->BeatenPoint;
    request.parent = CarGenerate::Instance()->BulletParent;
    request.entityObject = Piece();
    request.skill = Piece().GetSkillInfo();
    request.templateName = name;
    // The piece goes idle before the shot exists, so that the damage measured afterwards comes
    // from this one projectile.
    Piece().ChangeState(RoleStateType::Idle);
    return BulletManager::Instance().CreateBullet(request)->Get<Projectile>();
  }
};

TEST_F(SpareWeapons, TheRotatingShieldIgnoresMarksAndEndsAtItsFirstHit) {
  // The gun's merge id 110001 divided by 100 gives 1100, so the gun piece now loads the shield's
  // prefab. This must come before the fight that builds the piece.
  AddAsset("Prefab/Equip/SkeletonWeapon/1100", Assets().Read("Prefab/Equip/RotatingShield"));
  QuietFight({kGun});
  Choose(200303);
  const Monster boss = AddDummy(kAhead, 10000, kTallowhorn, true);
  const Shot shield = AwaitShot();
  // An addition of 1 would show in the damage if the shield heeded it; the hit expected below has
  // no such term.
  shield->EnergyMatrixATKAddition = 1;
  EXPECT_EQ(shield->ItemData.templateName, "Bullet_RotatingShield");
  EXPECT_NEAR(AwaitHit(boss), Attack() * (1 + ValueOf(200303)), 0.01);
  EXPECT_FALSE(shield->IsActiveAndEnabled());
}

TEST_F(SpareWeapons, ChainLightningShowsForHalfASecondAndThenHits) {
  QuietFight({kTower});
  const Monster target = AddDummy(kAhead);
  const Shot lightning = Launch("ChainLightning", target);
  // The checks at 0.4 and 0.6 seconds bracket the half second: the line is drawn first, the harm
  // comes later.
  RunFor(0.4f);
  EXPECT_EQ(lightning->Host().GetInChildren<LineRenderer>()->points.size(), 17u);
  EXPECT_EQ(HealthLost(target), 0);
  RunFor(0.2f);
  EXPECT_FLOAT_EQ(HealthLost(target), Attack());
  EXPECT_THAT(Out(), IsEmpty());
}

TEST_F(SpareWeapons, APooledBeamHitsAtEachBeatAndThenFallsSilent) {
  QuietFight({kLaser});
  const Monster target = AddGiant();
  Launch("Bullet_LaserCannon", target);
  EXPECT_EQ(LoopsPlaying(), 1);
  RunFor(Piece().GetEntity()->GetBulletHitDuration() + 0.1f);
  // Health lost divided by one attack gives the number of beats that hit.
  EXPECT_NEAR(HealthLost(target) / Attack(), Piece().GetEntity()->GetBulletHitNum(), 0.1);
  EXPECT_THAT(Out(), IsEmpty());
  EXPECT_EQ(LoopsPlaying(), 0);
}

TEST_F(SpareWeapons, APuffOfFlameFliesOffAndIsRecycled) {
  QuietFight({kFlamer});
  const Shot puff = Launch("FlamePuff", AddDummy(kAhead));
  RunFor(0.2f);
  EXPECT_GT(puff->Host().Position().x, kAhead.x);
  RunFor(3);
  EXPECT_THAT(Out(), IsEmpty());
}

TEST_F(SpareWeapons, ThePrototypingComponentsHomeInAndReport) {
  QuietFight();
  AddDummy(kAhead);
  const ObjectHandle range = Spawn(R"({
    "/Target": {"pos": [4, -1]},
    "/Probe": {"pos": [0, 9], "layer": "Equip", "Bullet_Gun": {"targetTrans": "../Target"}, "CircleCollider": {},
               "TestWeapon": {"cir": "."}, "ColliderByOther": {}, "FlyWeapon": {}}})");
  RunFor(1);
  EXPECT_LT(Distance(range->Require("Probe")->Position(), {4, -1}), 0.01f);
  // Contains compares whole lines, so the longer message does not satisfy the check for the bare
  // one.
  EXPECT_THAT(LogLines(), Contains("OverlapCircleAll: Physics2D"));
  EXPECT_THAT(LogLines(), Contains("Physics2D"));
}

}  // namespace
}  // namespace test
