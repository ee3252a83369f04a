/*
 * Walks waveNum over the monster wave ids of the endless level, from WaveId to WaveId + WaveNum -
 * 1, and starts spawners for the row it stands on.
 */
#include "battle/world/endless_world.h"

#include "battle/world/game_world_manager.h"
#include "data/hubs/level_hub.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

const cfg::levelendless::LevelEndless& Level() { return GameWorldManager::Ins().GetLevelEndless(); }

}  // namespace

void EndlessWorld::GameEnter() { waveNum = Level().WaveId; }

// Counts back from the end: with WaveId 101 and WaveNum 20, wave 1 gives 120, the last row, and
// wave 20 gives 101, the first.
void EndlessWorld::SetDirectPass(int wave) { waveNum = Level().WaveId + Level().WaveNum - wave; }

void EndlessWorld::GameStart() {
  if (waveNum > 0) StartSpawners(AllTabs().TbMonsterWave.Get(waveNum));
}

void EndlessWorld::SaveChapterDataRule(bool) {
  LevelHub::Ins().SetEndlessWave(GameWorldManager::Ins().GetLevelNode());
}

void EndlessWorld::InstanceScene() { BuildScenery(Level().Path); }

void EndlessWorld::AdvanceWave() { waveNum = std::min(waveNum + 1, Level().WaveId + Level().WaveNum - 1); }

}  // namespace tarnwick
