/*
 * Reads and writes the saved snapshot of a chapter run through one record, loaded on first use and
 * reached through a single accessor. The Save methods hand whole lists to the record's setters and
 * keep no copy here. Check judges from the stored node and chapter whether the run can be resumed,
 * and falls back on ClearData, which puts the starting values back.
 */
#include "data/hubs/level_progress_hub.h"

#include "config/chapter_tables.h"
#include "data/db/data_name_define.h"
#include "data/db/local_db_manager.h"
#include "shell/table_manager.h"

namespace tarnwick {

// Unlike the other records, a new one is not saved until a run sets one of its values.
LevelProgressData& LevelProgressHub::LevelProgressData() {
  using Record = tarnwick::LevelProgressData;
  if (!_levelProgressData)
    _levelProgressData = LocalDbManager::Ins().GetData<Record>(DataNameDefine::LevelProgressData);
  if (!_levelProgressData) _levelProgressData = NewRecord<Record>(DataNameDefine::LevelProgressData);
  return *_levelProgressData;
}

void LevelProgressHub::SaveUseEquipData(std::vector<UseEquipData> pieces) {
  LevelProgressData().SetUseEquipDatas(std::move(pieces));
}

void LevelProgressHub::SaveSelectEquipData(std::vector<UseEquipData> pieces) {
  LevelProgressData().SetSelectEquipDatas(std::move(pieces));
}

void LevelProgressHub::SaveTemporaryStorageEquipData(std::optional<std::vector<UseEquipData>> pieces) {
  LevelProgressData().SetTemporaryStorageEquipDatas(std::move(pieces));
}

void LevelProgressHub::SaveSkillCount(OrderedMap<int, int> skillCount) {
  LevelProgressData().SetSkillCount(std::move(skillCount));
}

void LevelProgressHub::SaveNotHasSkill(std::vector<int> skills) {
  LevelProgressData().SetNotHasSkill(std::move(skills));
}

bool LevelProgressHub::Check() {
  const auto& run = LevelProgressData();
  // Node 1 is also what ClearData leaves, so a cleared record and a run still on its first node
  // both answer false.
  IsRecoveryGame = run.Node() > 1;
  if (!IsRecoveryGame) return false;
  const auto* chapter = AllTabs().TbChapter.GetOrDefault(run.Levels());
  // A snapshot is dropped when its chapter is not in the table or its node lies past the last
  // wave. With a WaveNum of 20, node 20 resumes and node 21 is cleared. ClearData also sets
  // IsRecoveryGame to false, which is why the flag is returned and not a plain true.
  if (!chapter || run.Node() > chapter->WaveNum) ClearData();
  return IsRecoveryGame;
}

void LevelProgressHub::ClearData() {
  auto& run = LevelProgressData();
  run.SetLevels(1);
  run.SetNode(1);
  run.SetReduceHP(0);
  run.SetCoin(0);
  run.SetAdGridRefreshCount(0);
  run.SetAdWeaponRefreshCount(0);
  run.SetCoinCount(0);
  run.SetOilCount(0);
  run.SetOilAdCount(0);
  run.SetExpLevel(1);
  run.SetExpVal(0);
  run.SetIsAdGetCoin(true);
  run.SetIsTemporaryStorageAd(true);
  IsRecoveryGame = false;
  run.SetSkills({});
  run.SetGridBgArray({});
  run.SetSkillCount({});
  run.SetNotHasSkill({});
}

}  // namespace tarnwick
