#pragma once

#include "data/records/level_progress_data.h"
#include "framework/singleton.h"

namespace tarnwick {

// Keeps the snapshot of the chapter run in progress, which the battle and its screens write as the run goes
// on.
class LevelProgressHub : public BaseSingleton<LevelProgressHub> {
 public:
  tarnwick::LevelProgressData& LevelProgressData();

  // Takes any 7 by 5 grid whose unlocked cells test true.
  void SetGridData(const auto& grid) {
    GridCells cells{};
    for (int row = 0; row < kSavedGridRows; ++row) {
      for (int cell = 0; cell < kSavedGridCells; ++cell) cells[row][cell] = grid[row][cell] ? 1 : 0;
    }
    LevelProgressData().SetGridBgArray(cells);
  }

  void SaveUseEquipData(std::vector<UseEquipData> pieces);
  void SaveSelectEquipData(std::vector<UseEquipData> pieces);
  void SaveTemporaryStorageEquipData(std::optional<std::vector<UseEquipData>> pieces);
  void SaveSkillCount(OrderedMap<int, int> skillCount);
  void SaveNotHasSkill(std::vector<int> skills);

  // Whether the stored run can be resumed, which IsRecoveryGame then says too.
  bool Check();
  // Ends the run. The shield, the revive and the pieces stay until the next run overwrites them.
  void ClearData();

  // True while a resumed run is being rebuilt from the snapshot.
  bool IsRecoveryGame = false;

 protected:
  void OnInit() override { LevelProgressData(); }

 private:
  std::shared_ptr<tarnwick::LevelProgressData> _levelProgressData;
};

}  // namespace tarnwick
