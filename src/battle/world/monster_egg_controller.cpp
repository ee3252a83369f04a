/*
 * Runs the timetable of one group. Update expects one call a frame: it drops the dead from the
 * list, then lets the boss and the monsters out once the start delay is over. Both go through
 * Release, which passes on the wave's ratios and records the new id.
 */
#include "battle/world/monster_egg_controller.h"

#include "battle/entity/entity.h"
#include "battle/view/monster_entity_object.h"
#include "battle/world/battle_screens.h"
#include "battle/world/battle_world.h"
#include "battle/world/entity_spawn_factory.h"
#include "battle/world/game_world_manager.h"
#include "engine/core/random.h"
#include "shell/audio_manager.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

const cfg::monster::Monster* FindMonster(int id) {
  const auto* monster = AllTabs().TbMonster.GetOrDefault(id);
  if (!monster) LogError(Format("_monsterId{0}", id));
  return monster;
}

}  // namespace

void MonsterEggController::Update() {
  // Count has two roles: the total to release when Loop is not 1, and the cap on those alive at
  // once.
  const int m_MaxNumber = m_MonsGroup->Count;
  if (m_MonsGroup->Loop != 1 && m_TotalNumber >= m_MaxNumber) return;
  std::erase_if(m_MonsterList, [](EntityId id) {
    const auto entity = WorldBase::GetEntityById(id);
    return !entity || entity->IsDead;
  });
  if (std::ssize(m_MonsterList) >= m_MaxNumber) return;

  if (m_StartTime <= 0) {
    // The flag turns true before the boss is looked up, so a missing boss row is tried and logged
    // once.
    if (m_MonsGroup->BossId > 0 && !std::exchange(bossFrush, true)) InstanceBoss();
    // m_Timer starts at a full interval and keeps running through the delay: with Time 3 and
    // Interval 2, the first monster comes after about 3 seconds and the next about 2 later. A
    // failed release leaves the timer alone, so the next frame tries again.
    if (m_Timer >= m_MonsGroup->Interval && InstanceMonster()) {
      m_Timer = 0;
      ++m_TotalNumber;
    }
  }
  m_Timer += Time::Delta();
  m_StartTime -= Time::Delta();
}

bool MonsterEggController::InstanceMonster() {
  const std::vector<int>& ids = m_MonsGroup->MonsterId;
  if (ids.empty()) return false;
  const auto* monster = FindMonster(ids[Random::Range(0, static_cast<int>(ids.size()))]);
  if (monster) Release(*monster, false);
  return monster != nullptr;
}

void MonsterEggController::InstanceBoss() {
  const auto* boss = FindMonster(m_MonsGroup->BossId);
  if (!boss) return;
  // Set before Release, so that GetInitPos already places the boss itself by the boss-phase rules.
  CurrentBattle().IsBossComing = true;
  Screens().ShowBossWarning();
  AudioManager::Ins().PlayEffect(boss->BuildAudio);
  Release(*boss, true);
}

void MonsterEggController::Release(const cfg::monster::Monster& monster, bool isBoss) {
  const auto view =
      EntitySpawnFactory::Instance().CreateAI(monster, m_MonsWave->DamageRatio, m_MonsWave->HpRatio, isBoss);
  m_MonsterList.push_back(view->entity()->GetId());
}

}  // namespace tarnwick
