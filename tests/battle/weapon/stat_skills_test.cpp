/*
 * Checks skills by what they do to numbers. One test fires at a sturdy boss for a fixed time, with
 * and without the skill, and compares the damage. The other reads the stat itself before and after
 * the skill is chosen, with a second piece as the control.
 */
#include "battle/weapon/weapon_test.h"

namespace test {
namespace {

using namespace tarnwick;

// The skills that have no code of their own, and only raise one of their weapon's numbers.
class StatSkills : public WeaponTest {
 protected:
  // What a boss loses in a long stretch of steady fire.
  float DamageWith(int piece, std::optional<int> skill) {
    QuietFight({piece});
    if (skill) Choose(*skill);
    const Monster boss = AddDummy(kAhead, kEndless, kTallowhorn, true);
    // The first hit and one more second are left out, so that windup and flight time do not
    // distort the 24 seconds that count.
    AwaitHit(boss);
    RunFor(1);
    const float before = HealthLost(boss);
    RunFor(24);
    return HealthLost(boss) - before;
  }
};

TEST_F(StatSkills, MoreAttackSpeedOrBossDamageShowsInTheDamageDone) {
  const std::map<int, std::vector<int>> skillsOf = {
      {kGun, {110002, 110003}}, {kSoldier, {110102, 110104}}, {kFlamer, {110201, 110202}},
      {kRocket, {110304}},      {kPitcher, {110602, 110604}}, {kCannon, {110701, 110702}}};
  for (const auto& [piece, skills] : skillsOf) {
    // One plain run serves as the divisor for each skill of the piece. A skill worth 0.2 must
    // bring the ratio to between 1.1 and 1.3.
    const float plain = DamageWith(piece, {});
    for (const int skill : skills)
      EXPECT_NEAR(DamageWith(piece, skill) / plain, 1 + ValueOf(skill), 0.1) << skill;
  }
}

TEST_F(StatSkills, CritsAndBlastsGrowForTheirOwnWeaponOnly) {
  const struct {
    int piece;
    int skill;
    float (EquipEntity::*stat)() const;
  } cases[] = {{kGun, 110004, &EquipEntity::GetCrit_ratio},
               {kRocket, 110302, &EquipEntity::GetCrit},
               {kRocket, 110303, &EquipEntity::GetBoomrange},
               {kShield, 110902, &EquipEntity::GetBoomrange}};
  for (const auto& [piece, skill, stat] : cases) {
    // The cannon sits at index 1 and must keep exactly its old value.
    QuietFight({piece, kCannon});
    // Each call reads the entity afresh, so the same lambda serves before and after the choice.
    const auto valueOf = [stat](int index) { return std::invoke(stat, *Piece(index).GetEntity()); };
    const float own = valueOf(0);
    const float cannons = valueOf(1);
    Choose(skill);
    EXPECT_GT(valueOf(0), own) << skill;
    EXPECT_EQ(valueOf(1), cannons) << skill;
  }
}

}  // namespace
}  // namespace test
