/*
 * Builds a piece's stats in layers and keeps them up to date as skills arrive. The constructor
 * copies the base values, adds the merge bonuses and then the car's attack upgrade; later AddSkill
 * sends a skill's values through SetAttribute and notes any special buff. Percent bonuses are
 * worked out from Base(), which never changes: with a base attack of 100, a car upgrade of 20 and
 * a skill of 10 give 130, not 132.
 */
#include "battle/entity/skill_attribure_manager.h"

#include "battle/buff/buff.h"
#include "battle/entity/skill_ids.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

// The values of a weapon row's AtkType.
constexpr int kPhysical = 1;
constexpr int kElemental = 2;

// A buff that was never given counts as 0, so callers can add the result without a test.
float StrengthOf(const cfg::buff::Buff* buff) { return buff ? Percent(buff->BuffValue.at(0)) : 0; }

}  // namespace

SkillAttribureManager::SkillAttribureManager(const EquipAttribute& baseAttribute,
                                             const cfg::weaponmerge::WeaponMerge& weaponMerge,
                                             float carAttackAdd)
    : _attributeConfig(baseAttribute) {
  // Has to run first: it assigns the stats, while the two steps after it add to them.
  InitSkill();
  InitWeaponMergeAttr(weaponMerge);
  Atk += Percent(carAttackAdd) * Base().GetATK();
}

// Stats not set here, such as BulletLine and BulletJump, keep the starting values from the header.
void SkillAttribureManager::InitSkill() {
  Hp = Base().GetHP();
  Regeneration_percentage = Base().GetRegeneration_percentage();
  Atk = Base().GetATK();
  Range = Base().GetAtk_dis();
  Cd = Base().GetCD();
  // The attributes hold percents and the live stats hold fractions, so 15 becomes 0.15.
  CritRatio = Percent(Base().GetCrit_ratio());
  Crit = Percent(Base().GetCrit());
  BulletNum = Base().GetBullet_num();
  BulletSpeed = Base().GetBulletSpeed();
  Shield_num = Base().GetShield_num();
  Regeneration_num = std::max(Base().GetRegenerationNum(), 0.f);
  Boomrange = Base().GetBoomrange();
}

void SkillAttribureManager::InitWeaponMergeAttr(const cfg::weaponmerge::WeaponMerge& merge) {
  Coinadd = merge.CoinAdd;
  Hp += Base().GetHP() * Percent(merge.HpAdd);
  Regeneration_percentage += Base().GetRegeneration_percentage() * Percent(merge.RegenerationPercentageAdd);
  Regeneration_num += Base().GetRegenerationNum() * Percent(merge.RegenerationNumAdd);
  Regeneration_percentage_add += merge.RegenerationPercentageAdd;
  Shield_num += Base().GetShield_num() * Percent(merge.ShieldNumAdd);
  // A share of the base chance, not points on top of it: a base of 20 with a bonus of 50 gives 0.2
  // + 0.1 = 0.3.
  CritRatio += Percent(Base().GetCrit_ratio()) * Percent(merge.CritRatioAdd);
  Crit += Percent(Base().GetCrit()) * Percent(merge.CritAdd);
  Range += Base().GetAtk_dis() * Percent(merge.AtkDisAdd);
  Boomrange += Base().GetBoomrange() * std::trunc(Percent(merge.AtkRangeAdd));  // only whole hundreds count
  BulletChain += merge.BulletNumAdd;
}

void SkillAttribureManager::AddSkill(const cfg::skill::Skill& skill) {
  if (skill.ID == SkillId::kRocketVolley) return;  // the launcher reads this one itself
  for (const auto* values : {&skill.WeaponValue, &skill.RoundValue, &skill.PlayerValue}) {
    // Only the first entry of each list counts, and an empty list is skipped.
    if (!values->empty()) SetAttribute(values->front());
  }
  RecordBuff(skill);
}

// Keeps a pointer to the table's row for skills whose effect is a buff rather than a stat.
// Applying the same skill twice sets the same pointer again, so these do not stack.
void SkillAttribureManager::RecordBuff(const cfg::skill::Skill& skill) {
  const auto row = [](int id) { return AllTabs().TbBuff.GetOrDefault(id); };
  switch (skill.ID) {
    case SkillId::kTowerStun: _paralysisBuff = row(skill.MonsterBuff.at(0)); break;
    case SkillId::kTowerVulnerability: _elementalVulnerableBuff = row(skill.MonsterBuff.at(0)); break;
    case SkillId::kGunSustainedFire: _perpetualAttackBuff = row(skill.SelfBuff.at(0)); break;
    // The buff id is the second entry of ChangeSkill here, not an entry of a buff list.
    case SkillId::kOilEmergencyBonus: _urgenHpBuff = row(skill.ChangeSkill.at(1)); break;
    case SkillId::kShieldDamageMark: _additionalPhysicDamageBuff = row(skill.MonsterBuff.at(0)); break;
    case SkillId::kShieldCritMark: _additionalCirRageBuff = row(skill.MonsterBuff.at(0)); break;
    default: break;
  }
}

void SkillAttribureManager::SetAttribute(const cfg::attr::skill& entry) {
  namespace type = cfg::attributetype;
  const auto* attribute = AllTabs().TbAttribute.GetOrDefault(entry.AttrType);
  // An attribute without a row in the table is taken as flat.
  const bool isPercent = attribute && attribute->Ifpercent != 0;
  const auto flat = static_cast<float>(entry.AttrNum);
  const float share = Percent(entry.AttrNum);
  // For types that can be either: on a base of 200, an entry of 10 adds 20 as a percent and 10 as
  // a flat amount. The types that use share directly are percents whatever the table says.
  const auto shareOrFlat = [&](float base) { return isPercent ? base * share : flat; };
  // Adds nothing when the weapon is of the other attack type, so such a skill can be applied to
  // all pieces alike.
  const auto attackIf = [&](int atkType) {
    return Base().GetData().AtkType == atkType ? Base().GetATK() * share : 0;
  };

  switch (entry.AttrType) {
    case type::hp: Hp += shareOrFlat(Base().GetHP()); break;
    case type::hp_add: Hp += Base().GetHP() * share; break;
    case type::atk: Atk += shareOrFlat(Base().GetATK()); break;
    case type::atk_add: Atk += Base().GetATK() * share; break;
    case type::range: Range += shareOrFlat(Base().GetAtk_dis()); break;
    case type::range_add: Range += Base().GetAtk_dis() * share; break;
    // Keeps the sum of the percents for GetCDAdd, then falls through so that the interval itself
    // is shortened too.
    case type::cdtime_add: CdtimeAdd += isPercent ? flat : 0; [[fallthrough]];
    case type::cd: ShortenInterval(flat, isPercent); break;
    // The base is 1 because the stat is already a fraction: a percent entry of 5 adds 0.05
    // whatever the weapon's own chance.
    case type::crit_ratio: CritRatio += shareOrFlat(1); break;
    case type::crit: Crit += shareOrFlat(1); break;
    case type::bullet_line: BulletLine += flat; break;
    case type::bullet_num: BulletNum += entry.AttrNum; break;
    case type::bullet_radius_add: BulletRadiusAdd += share; break;
    case type::bullet_chain: BulletChain += flat; break;
    case type::bullet_jump: BulletJump += flat; break;
    case type::bullet_speed: BulletSpeed += shareOrFlat(Base().GetBulletSpeed()); break;
    case type::bullet_speed_add: BulletSpeed += Base().GetBulletSpeed() * share; break;
    case type::Shield_num_add: Shield_num += Base().GetShield_num() * share; break;
    // One entry raises both kinds of healing, the fixed amount and the share of full health.
    case type::Regeneration_num_add:
      Regeneration_num += Base().GetRegenerationNum() * share;
      Regeneration_percentage += Base().GetRegeneration_percentage() * share;
      break;
    case type::boomrange: Boomrange += isPercent ? 0 : flat; break;
    case type::boomrange_add: Boomrange += Base().GetBoomrange() * share; break;
    // A switch rather than a sum: the last entry applied decides, and 0 turns it off.
    case type::bullet_cross: BulletCross = entry.AttrNum != 0 ? 1 : 0; break;
    case type::atk_phy_add: Atk += attackIf(kPhysical); break;
    case type::atk_ele_add: Atk += attackIf(kElemental); break;
    case type::atk_boss_add: AtkBossAdd += share; break;
    case type::car_skill_atk: CarSkillAtk += share; break;
    case type::car_skill_oil: CarSkillOil += flat; break;
    default: break;
  }
}

// Percents add up as attack rate, and the interval is the base divided by that rate. From a base
// of 2, one entry of 25 gives 2 / 1.25 = 1.6 and a second gives 2 / 1.5 = 1.33, so percents alone
// never bring it to zero.
void SkillAttribureManager::ShortenInterval(float amount, bool isPercent) {
  if (!isPercent) {
    Cd -= amount;
    return;
  }
  constexpr float kSlowestRate = 0.01f;
  _cdCount += amount;
  // The floor keeps the divisor above zero when negative percents add up to 100 or more.
  Cd = Base().GetCD() / std::max(1 + Percent(_cdCount), kSlowestRate);
}

// Extra damage as a share of the base attack, so skills that raise Atk do not raise it. It is 0
// until kShieldDamageMark is applied.
float SkillAttribureManager::AdditionalPhysicDamage() const {
  return Base().GetATK() * StrengthOf(_additionalPhysicDamageBuff);
}

float SkillAttribureManager::AdditionalCirRate() const { return StrengthOf(_additionalCirRageBuff); }

float SkillAttribureManager::GetElementalVulnerableRate() {
  return StrengthOf(AllTabs().TbBuff.GetOrDefault(BuffId(BuffType::YuanSuYiShang)));
}

}  // namespace tarnwick
