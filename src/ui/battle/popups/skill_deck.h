#pragma once

#include <map>
#include <vector>

#include "config/skill_tables.h"
#include "engine/core/ordered_map.h"

namespace tarnwick {

// The skills that a run may still take: those its equipped pieces have unlocked and the general ones. It is
// saved with the run at every take, so that a resumed run deals from what was left.
class SkillDeck {
 public:
  using Skill = cfg::skill::Skill;
  using Skills = std::vector<const Skill*>;

  // Takes up the saved run's deck if there is one, and otherwise starts with every skill.
  SkillDeck();

  // That many different skills, drawn by weight; fewer when the deck runs short.
  Skills Deal(int count) const;
  // Counts a skill as taken. It leaves the deck once it has been taken as often as it may be.
  void Take(const Skill& skill);

  const Skills& Remaining() const { return _remaining; }

 private:
  void GetSkillPool();
  void Restore();
  void SetAllSkill();
  void AddCandidate(int skillId);
  const cfg::skillpool::SkillPool* PoolRowOf(const Skill& skill) const;
  size_t BeginProduceProbability(const Skills& skills) const;
  void Save() const;

  Skills _remaining;
  std::map<int, const cfg::skillpool::SkillPool*> Skill_SkillPool;  // each skill's first row
  engine::OrderedMap<int, int> _skillMaxCount;                      // times taken, by skill id
};

}  // namespace tarnwick
