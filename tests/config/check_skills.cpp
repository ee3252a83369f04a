/*
 * Checks the skills offered in battle, the pool they are drawn from, and the attributes and buffs
 * they build on. CheckSkills asks for the fixed skill ids, checks each skill with its texts and
 * special values, and then follows the link from weapons back to the skills they unlock. A skill
 * can be offered as a general one or through a weapon's unlock, and CheckSkill demands one pool
 * row for each of these. CheckPool then looks at the pool as a whole, so that the choices do not
 * run out.
 */
#include <algorithm>
#include <utility>

#include "config/table_check.h"

namespace test {
namespace {

using cfg::skill::Skill;

constexpr int kGeneral = 2;
constexpr int kChoices = 3;
constexpr int kSlowBuff = 3;

// The skills that the battle knows by id.
const std::vector<int> kKnownSkills = {
    110001, 110203, 110204, 110301, 110302, 110401, 110402, 110403, 110404, 110501, 110502, 110503,
    110504, 110601, 110704, 110801, 110802, 110803, 110804, 110901, 110902, 110903, 110904, 111002,
    111003, 111101, 111102, 111103, 111104, 111201, 111203, 111204, 200401, 200501, 200601, 200701};

bool IsAnyOf(int id, std::initializer_list<int> ids) { return std::ranges::count(ids, id) > 0; }

bool HasGeneralEffect(int id) {
  // The last two digits must be 1 to 3 and the rest a listed family: 200502 splits into 2005 and 2
  // and passes, 200504 does not. Id 200401 is accepted alone, so 200402 fails.
  const bool isInFamily = id % 100 >= 1 && id % 100 <= 3;
  return id == 200401 || (isInFamily && IsAnyOf(id / 100, {2001, 2002, 2003, 2005, 2006, 2007}));
}

// The entries that the battle reads from particular skills without looking first.
void CheckSpecialValues(const cfg::Tables& tables, const Skill& skill, const RowCheck& row) {
  // The index must lie inside the list before the buff is looked up. Index 1, as for skill 111104,
  // needs at least two entries.
  const auto buff = [&](const char* key, const std::vector<int>& ids, size_t index) {
    if (row.Require(ids.size() > index, key, "must name a buff")) row.Names(key, ids[index], tables.TbBuff);
  };
  // Only the first entry is compared, so later entries may be of other types.
  const auto stat = [&](int type) {
    row.Require(!skill.WeaponValue.empty() && skill.WeaponValue[0].AttrType == type, "weapon_value",
                fmt::format("must be of type {}", type));
  };
  if (skill.ID == 110001) buff("self_buff", skill.SelfBuff, 0);
  if (skill.ID == 111104) buff("change_skill", skill.ChangeSkill, 1);
  if (IsAnyOf(skill.ID, {110903, 110904, 111002, 111003})) buff("monster_buff", skill.MonsterBuff, 0);
  // Besides two single ids this covers whole families, as 200601 / 100 gives 2006.
  if (IsAnyOf(skill.ID, {110801, 111201}) || IsAnyOf(skill.ID / 100, {2005, 2006, 2007}))
    row.NotEmpty("etrx_value", skill.EtrxValue);
  if (IsAnyOf(skill.ID, {110802, 110803, 111203})) stat(0);
  if (skill.ID == 110203) stat(cfg::attributetype::range_add);
  if (skill.ID == 110601) stat(cfg::attributetype::bullet_num);
  if (skill.ID == 110704) stat(cfg::attributetype::boomrange_add);
  if (skill.ID == 111101) stat(cfg::attributetype::hp_add);
}

// Wherever a skill's description is shown, its name stands above it, so the description does not open with
// the name again. It may name the piece where that piece is what it speaks of, as the English then does
// further on
// ("Pieces touching a Toolbox"), which a language that puts the object first begins with.
void CheckDescriptionBelowName(const cfg::Tables& tables, const Skill& skill, const RowCheck& row) {
  const auto* name = tables.TbLanguage.GetOrDefault(skill.Name);
  const auto* words = tables.TbLanguage.GetOrDefault(skill.Desc);
  // With a text missing there is nothing to compare, and CheckSkill has already asked for the
  // description itself.
  if (skill.Name == 0 || !name || !words) return;
  // The English decides for all five languages: the name must occur in it, but not at the start.
  const bool speaksOfIt = words->En.find(name->En) != std::string::npos && !words->En.starts_with(name->En);
  // The pairs hold references into the language rows, so no text is copied.
  const std::pair<const std::string&, const std::string&> languages[] = {{name->En, words->En},
                                                                         {name->Cn, words->Cn},
                                                                         {name->Tw, words->Tw},
                                                                         {name->Kr, words->Kr},
                                                                         {name->Vn, words->Vn}};
  for (const auto& [title, text] : languages) {
    // The first language that fails ends the check, so a skill gets one such report at most.
    if (!row.Require(speaksOfIt || !text.starts_with(title), "Desc", "opens with the skill's name: " + text))
      return;
  }
}

void CheckSkill(const cfg::Tables& tables, const Skill& skill, const RowCheck& row) {
  row.Text("Desc", skill.Desc);
  CheckDescriptionBelowName(tables, skill, row);
  row.Within("skill_quality", +skill.SkillQuality, 2, 4);
  if (skill.WeaponId > 0) row.Names("weapon_id", skill.WeaponId, tables.TbWeapon);
  CheckSpecialValues(tables, skill, row);

  const auto unlocks =
      std::ranges::count(tables.TbWeapon.DataList, skill.ID, &cfg::weapon::Weapon::UnlockSkill);
  const bool isGeneral = skill.SkillType == kGeneral;
  // The flag counts as 1 in the sum. A general skill that a weapon also unlocks makes 2 and fails,
  // as does a skill unlocked by two weapon rows; 0 is fine for a skill that is not offered.
  row.Require(unlocks + isGeneral <= 1, "skill_type", "must come on offer in one way only");
  if (isGeneral) row.Require(HasGeneralEffect(skill.ID) && skill.WeaponId == 0, "ID", "would do nothing");
  // A skill on offer needs exactly one pool row: none and two both fail. Other skills are not held
  // to this.
  if (isGeneral || unlocks > 0) {
    row.Require(
        std::ranges::count(tables.TbSkillPool.DataList, skill.ID, &cfg::skillpool::SkillPool::SkillId) == 1,
        "ID", "needs one pool row");
  }
}

void CheckPool(TableCheck& check) {
  const cfg::Tables& tables = check.tables;
  int endless = 0;
  check.EachRow(tables.TbSkillPool, [&](const auto& entry, const RowCheck& row) {
    row.Positive("chance", entry.Chance);
    const Skill* skill = row.Names("skill_id", entry.SkillId, tables.TbSkill);
    // An entry counts as endless if it is general, may repeat and can be taken at least once per
    // car level: with 30 levels, a Maxget of 30 counts and 29 does not. A missing skill adds 0.
    endless += skill && skill->SkillType == kGeneral && entry.Repeated &&
               entry.Maxget >= std::ssize(tables.TbCarLevel.DataList);
  });
  // The count is complete only after the walk above, so this must follow it.
  check.Whole(tables.TbSkillPool)
      .Require(endless >= kChoices, "maxget", "needs three general skills that never run out");
}

void CheckAttribute(const cfg::attribute::Attribute& attribute, const RowCheck& row) {
  using namespace cfg::attributetype;
  // The range test leans on the numeric order of the attribute constants, so a new one placed
  // between cd and crit falls under the rule too.
  if (attribute.ID >= cd && attribute.ID <= crit)
    row.Require(attribute.Ifpercent != 0, "ifpercent", "must be on");
  if (attribute.ID == boomrange) row.Require(attribute.Ifpercent == 0, "ifpercent", "must be off");
}

void CheckBuff(const cfg::buff::Buff& buff, const RowCheck& row) {
  // The list is tested first because BuffValue[0] is read next. Buff 3 must lie between -99 and
  // -1, so neither 0 nor -100 passes.
  if (row.NotEmpty("buff_value", buff.BuffValue) && buff.ID == kSlowBuff)
    row.Within("buff_value", buff.BuffValue[0], -99, -1);
}

}  // namespace

void CheckSkills(TableCheck& check) {
  const cfg::Tables& tables = check.tables;
  check.HasRows(tables.TbSkill, kKnownSkills);
  check.EachRow(tables.TbSkill, std::bind_front(CheckSkill, std::cref(tables)));
  check.EachRow(tables.TbWeapon, [&](const auto& weapon, const RowCheck& row) {
    const Skill* skill =
        weapon.UnlockSkill ? row.Names("unlock_skill", weapon.UnlockSkill, tables.TbSkill) : nullptr;
    // The link must close: the skill that a weapon unlocks has to name that weapon's kind. A
    // weapon with UnlockSkill 0 has no skill to compare.
    row.Require(!skill || skill->WeaponId == weapon.WeaponId, "unlock_skill", "must be a skill of this kind");
  });
  CheckPool(check);
  // The ids start at 1, so the last attribute constant serves as the number of rows.
  check.Numbered(tables.TbAttribute, 1, cfg::attributetype::car_skill_oil);
  check.EachRow(tables.TbAttribute, CheckAttribute);
  // Buff 103 is the one CheckUltimate expects in a car skill's SelfBuff.
  check.HasRows(tables.TbBuff, {1, 2, 3, 5, 103});
  check.EachRow(tables.TbBuff, CheckBuff);
}

}  // namespace test
