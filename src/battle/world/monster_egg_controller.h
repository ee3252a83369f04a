#pragma once

#include <vector>

#include "battle/entity/battle_types.h"
#include "config/monster_tables.h"

namespace tarnwick {

// Releases one monster group at its pace, and its boss if it has one.
class MonsterEggController {
 public:
  MonsterEggController(const cfg::monsterwave::MonsterWave& wave,
                       const cfg::monstergroup::MonsterGroup& group)
      : m_MonsWave(&wave), m_MonsGroup(&group), m_Timer(group.Interval), m_StartTime(group.Time) {}

  // Time stands still for a group that has its full count alive.
  void Update();

 private:
  bool InstanceMonster();
  void InstanceBoss();
  void Release(const cfg::monster::Monster& monster, bool isBoss);

  const cfg::monsterwave::MonsterWave* m_MonsWave;
  const cfg::monstergroup::MonsterGroup* m_MonsGroup;
  bool bossFrush = false;  // the boss has been released
  int m_TotalNumber = 0;   // not counting the boss
  float m_Timer;           // since the last release
  float m_StartTime;       // until the first
  // The living. Ids rather than objects, which the pool hands to other groups too.
  std::vector<EntityId> m_MonsterList;
};

}  // namespace tarnwick
