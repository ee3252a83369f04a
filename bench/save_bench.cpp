/*
 * Times saving a late game's records in one go. The game is started under a temporary folder, its
 * hubs are filled through their own calls, and pointers to their records are gathered into one
 * list. A pass then marks the whole list as changed and flushes the database once, so that the
 * time covers encoding and committing together. The list owns nothing: its pointers are good only
 * while the hubs and the separately made guide record live.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "data/create_hubs.h"
#include "data/db/data_name_define.h"
#include "data/db/local_db_manager.h"
#include "data/fake_presenter.h"
#include "data/hubs/equip_hub.h"
#include "data/hubs/garage_hub.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/level_progress_hub.h"
#include "data/hubs/login_hub.h"
#include "data/hubs/online_hub.h"
#include "data/hubs/prize_wheel_hub.h"
#include "data/hubs/setting_hub.h"
#include "data/hubs/shop_hub.h"
#include "data/hubs/task_hub.h"
#include "data/hubs/time_hub.h"
#include "data/hubs/user_hub.h"
#include "data/records/game_guide_data.h"
#include "engine/assets/package.h"
#include "engine/core/application.h"
#include "framework/frame_helper.h"
#include "shell/res_manager.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

// Goes from the ground up: the data folder and the package first, then the managers, then the
// tables, and the hubs last. LateGameRecords needs both the tables and the hubs, so it can run
// only after this.
void StartGame(const std::filesystem::path& dataFolder) {
  App().dataFolder = dataFolder;
  Assets().Mount(std::make_shared<Package>(BINARY_DIR "/share/tarnwick/DefaultPackage"));
  FrameHelper::CreateFrameHelper();
  Modules().Create<LocalDbManager>();
  Modules().Create<ResManager>();
  TableManager::CreateInstance().InitTables();
  CreateHubs(std::make_unique<test::FakePresenter>());
}

// The records of a player far into the game, with a piece on every cell of the grid.
std::vector<BaseDB*> LateGameRecords() {
  // The loop below keeps no count of its own. It ends only because passing the current level moves
  // GetCurrLevel on until IsPassLastLevel holds.
  auto& levels = LevelHub::Ins();
  while (!levels.IsPassLastLevel()) levels.SetPassNode(levels.GetCurrLevel(), 3);
  for (const auto& item : AllTabs().TbItem.DataList) UserHub::Ins().AddItemNum(item.ID, 1);
  UseEquipData piece;
  piece.EquipChildItemDatas = {{"Item0-0", {}}};
  // The grid is saved as one flat list of rows times cells, filled with copies of the same piece.
  LevelProgressHub::Ins().SaveUseEquipData(std::vector(kSavedGridRows * kSavedGridCells, piece));

  std::vector<BaseDB*> records{&UserHub::Ins().UserData(),
                               &TimeHub::Ins().TimeData(),
                               &LevelProgressHub::Ins().LevelProgressData(),
                               &GarageHub::Ins().GarageData(),
                               &EquipHub::Ins().EquipPackData(),
                               &levels.LevelData(),
                               &LoginHub::Ins().LoginData(),
                               &OnlineHub::Ins().OnlineData(),
                               &PrizeWheelHub::Ins().PrizeWheelData(),
                               &SettingHub::Ins().SettingData(),
                               &ShopHub::Ins().ShopData(),
                               &TaskHub::Ins().TaskData()};
  // Cars, equipment and goods are records of their own, held by pointer in their parent's map, so
  // they are listed beside the parent to be marked and written too.
  const auto addChildren = [&](const auto& children) {
    for (const auto& [id, child] : children) records.push_back(child.get());
  };
  addChildren(GarageHub::Ins().GarageData().AllCarDic());
  addChildren(EquipHub::Ins().EquipPackData().AllEquipDic());
  addChildren(ShopHub::Ins().ShopData().GoodsDic());
  return records;
}

// Encodes and commits every record at once. The budget is 2 ms of the main thread, waits for the disk
// included.
void FlushEveryRecord(benchmark::State& state) {
  // The process id keeps two runs at the same time out of each other's database.
  const auto folder = std::filesystem::temp_directory_path() / Format("tarnwick-bench-{0}", getpid());
  {
    // The inner block ends the runtime, and the guide record with it, before the folder is removed
    // below.
    Runtime runtime;
    StartGame(folder);
    auto records = LateGameRecords();
    // No hub hands this record out, so the local pointer must keep it alive for as long as the
    // list refers to it.
    const auto guide = NewRecord<GameGuideData>(DataNameDefine::GameGuideData);
    records.push_back(guide.get());
    for (auto _ : state) {
      for (BaseDB* record : records) {
        ++record->Version;  // The database skips the write when a row's bytes are unchanged.
        record->OnChangeProperty();
      }
      // One flush for the whole list: flushing inside the loop above would measure a commit per
      // record instead.
      LocalDbManager::Ins().Flush();
    }
    state.counters["records"] = static_cast<double>(records.size());
  }
  std::filesystem::remove_all(folder);
}
// Real time is needed because CPU time would leave out the waits for the disk.
BENCHMARK(FlushEveryRecord)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

}  // namespace tarnwick
