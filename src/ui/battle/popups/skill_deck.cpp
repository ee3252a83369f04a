/*
 * Keeps the skills that a run can still be offered and deals weighted draws from them. The
 * constructor indexes the pool rows, restores the saved deck outside endless mode, and builds a
 * fresh one when that leaves the deck empty. Deal does not change the deck; Take counts or removes
 * a skill and then saves.
 */
#include "ui/battle/popups/skill_deck.h"

#include "battle/world/game_world_manager.h"
#include "config/weapon_tables.h"
#include "data/hubs/equip_hub.h"
#include "data/hubs/level_progress_hub.h"
#include "engine/core/random.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

constexpr int kGeneralSkillType = 2;
constexpr int kLevelsPerFamily = 100;  // a weapon's id ends in its level

}  // namespace

SkillDeck::SkillDeck() {
  GetSkillPool();
  if (!GameWorldManager::Ins().IsEndlessMode()) Restore();
  if (_remaining.empty()) SetAllSkill();
}

void SkillDeck::GetSkillPool() {
  for (const auto& row : AllTabs().TbSkillPool.DataList) Skill_SkillPool.try_emplace(row.SkillId, &row);
}

void SkillDeck::Restore() {
  const LevelProgressData& saved = LevelProgressHub::Ins().LevelProgressData();
  for (const int id : saved.NotHasSkill()) AddCandidate(id);
  // Runs after the candidates are in, since only skills still in the deck have an entry to fill.
  for (auto& [id, count] : _skillMaxCount) count = saved.SkillCount().GetOr(id);
}

void SkillDeck::SetAllSkill() {
  for (const int equipId : EquipHub::Ins().GetCurrEquip()) {
    // A piece also brings the skills of its lower levels: id 1203 has level 3, so 1203, 1202 and
    // 1201 are looked up.
    for (int below = 0; below < equipId % kLevelsPerFamily; ++below) {
      if (const auto* weapon = AllTabs().TbWeapon.GetOrDefault(equipId - below))
        AddCandidate(weapon->UnlockSkill);
    }
  }
  for (const Skill& skill : AllTabs().TbSkill.DataList) {
    if (skill.SkillType == kGeneralSkillType) AddCandidate(skill.ID);
  }
}

void SkillDeck::AddCandidate(int skillId) {
  const Skill* skill = AllTabs().TbSkill.GetOrDefault(skillId);
  // The insert succeeds only the first time, so a skill unlocked by two pieces is listed once.
  if (skill && _skillMaxCount.try_emplace(skillId, 0).second) _remaining.push_back(skill);
}

const cfg::skillpool::SkillPool* SkillDeck::PoolRowOf(const Skill& skill) const {
  const auto found = Skill_SkillPool.find(skill.ID);
  return found == Skill_SkillPool.end() ? nullptr : found->second;
}

SkillDeck::Skills SkillDeck::Deal(int count) const {
  // Draws come out of a copy, which keeps a hand free of repeats and the deck intact.
  Skills undealt = _remaining;
  Skills dealt;
  while (std::ssize(dealt) < count && !undealt.empty()) {
    const auto drawn = undealt.begin() + static_cast<ptrdiff_t>(BeginProduceProbability(undealt));
    dealt.push_back(*drawn);
    undealt.erase(drawn);
  }
  return dealt;
}

// The lowest roll, and a roll on the border between two skills, go by place in the list, so that even a skill
// without a weight can come up.
size_t SkillDeck::BeginProduceProbability(const Skills& skills) const {
  int total = 0;
  for (const Skill* skill : skills) {
    if (const auto* row = PoolRowOf(*skill)) total += row->Chance;
  }
  // Without any weights the range is 1 to 1, and the first skill is drawn.
  const int roll = Random::RangeInclusive(1, std::max(total, 1));
  if (roll == 1) return 0;
  // Walks down from the top of the range. With weights 10, 20 and 30, a roll of 45 exceeds the 30
  // left below the last skill and picks it; a roll of 30 equals that border and picks the second.
  for (size_t index = skills.size() - 1; index > 0; --index) {
    const auto* row = PoolRowOf(*skills[index]);
    if (!row) continue;
    total -= row->Chance;
    if (total < roll) return index;
    if (total == roll) return index - 1;
  }
  return 0;
}

void SkillDeck::Take(const Skill& skill) {
  // Compared by address, so the skill must be the table's own row, as Deal returns it.
  if (std::ranges::find(_remaining, &skill) == _remaining.end()) return;
  const auto* row = PoolRowOf(skill);
  const bool isRepeatable = row && row->Repeated != 0;
  // A skill that cannot repeat goes at its first take, uncounted; with a Maxget of 3 the third
  // take removes it.
  if (!isRepeatable || ++_skillMaxCount[skill.ID] >= row->Maxget) std::erase(_remaining, &skill);
  Save();
}

void SkillDeck::Save() const {
  std::vector<int> ids;
  for (const Skill* skill : _remaining) ids.push_back(skill->ID);
  LevelProgressHub::Ins().SaveNotHasSkill(std::move(ids));
  LevelProgressHub::Ins().SaveSkillCount(_skillMaxCount);
}

}  // namespace tarnwick
