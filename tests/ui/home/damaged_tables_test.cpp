#include <nlohmann/json.hpp>

#include "config/chapter_tables.h"
#include "config/task_tables.h"
#include "data/hub_test.h"
#include "data/hubs/equip_hub.h"
#include "data/hubs/task_hub.h"
#include "data/records/car_data.h"
#include "data/records/equip_data.h"
#include "engine/assets/package.h"
#include "engine/core/application.h"
#include "shell/table_manager.h"
#include "support/edited_package.h"
#include "ui/home/equip/equip_info_view.h"
#include "ui/home/garage/car_advance_view.h"
#include "ui/home/hub/main_view.h"
#include "ui/home/levels/level_view.h"
#include "ui/home/tasks/main_task_view.h"
#include "ui/home/workshop_test.h"

namespace test {
namespace {

using namespace tarnwick;

// The home screen on tables that the content check would have refused.
class DamagedTablesTest : public WorkshopTest {
 public:
  void BootWithShape(int piece, int shape) {
    BootWithEdited("Tables/weapon_tbweapon", piece, [&](auto row, auto&) { (*row)["shape"] = shape; });
  }
  void BootWithout(const std::string& table, int id) {
    BootWithEdited(table, id, [](auto row, nlohmann::json& rows) { rows.erase(row); });
  }
  // Boots on the tables with the row of this id in one of them changed.
  template <class Edit>
  void BootWithEdited(const std::string& table, int id, Edit edit) {
    auto rows = nlohmann::json::parse(engine::Package(engine::App().packageFolder).Read(table));
    const auto row = std::ranges::find_if(rows, [&](const auto& entry) { return entry.at("ID") == id; });
    ASSERT_NE(row, rows.end());
    edit(row, rows);
    const auto edited = DataFolder() / "edited";
    WriteEditedPackage(edited, table, rows.dump());
    Relaunch();
    engine::App().packageFolder = edited;
    BootGame();
    for (int level = 1; level <= 3; ++level) LevelHub::Ins().SetPassNode(level, 3);
  }
};

// The card says in the log that it has no such shape, and the tab draws the cards after it, where it used to
// stop at the first.
TEST_F(DamagedTablesTest, ACardOfAnUnknownShapeIsLoggedAndTheTabDrawsTheRest) {
  BootWithShape(EquipHub::Ins().EquipPackData().EquipedDic().Keys().front(), 12);
  OpenTab("Equip");
  RunFor(0.4f);
  EXPECT_TRUE(IsOn("EquipView/SafeArea/Up/EquipPack/Equip/#1/Name"));
  EXPECT_TRUE(IsOn("EquipView/SafeArea/Middle/ShopScroll/Viewport/Content/Unlock/UnlockEquip/#0"));
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("装备形状12")));
}

// A chapter between two others that the tables lack is named in the log, and can be neither played nor swept.
TEST_F(DamagedTablesTest, AChapterThatTheTablesLackIsShownLockedAndLogged) {
  BootWithout("Tables/chapter_tbchapter", 2);
  for (int level = 1; level <= 3; ++level) LevelHub::Ins().SetPassNode(level, 3);
  OpenTab("Level");
  RunFor(0.4f);
  const auto tab = UIManager::Ins().GetWindow<LevelViewController>();
  ASSERT_TRUE(tab);
  TakeErrors();
  const int power = User().GetPowerNum();
  while (tab->CurrLevel() > 2) tab->LevelCtrl(false);
  EXPECT_TRUE(IsLocked("LevelView/SafeArea/DownInfo/StartBtn"));
  EXPECT_TRUE(IsLocked("LevelView/SafeArea/DownInfo/PassBtn"));
  EXPECT_EQ(TextAt("LevelView/SafeArea/DownInfo/StartBtn/Cost/Text"), "");
  EXPECT_FALSE(tab->CanStartGame());
  tab->StartGame();
  tab->PassBtn();
  RunFor(0.4f);
  EXPECT_EQ(User().GetPowerNum(), power);
  EXPECT_TRUE(IsShown<LevelViewController>());
  tab->LevelCtrl(false);
  EXPECT_EQ(TextAt("LevelView/SafeArea/DownInfo/StartBtn/Cost/Text"),
            std::to_string(AllTabs().TbChapter.Get(1).CostAp));
  const auto errors = TakeErrors();
  EXPECT_THAT(errors, testing::Not(testing::IsEmpty()));
  EXPECT_THAT(errors, testing::Each(testing::HasSubstr("chapter_tbchapter缺少ID为2")));
}

// A car or a piece that the tables lack, as a save from other content may hold, opens its window with
// nothing to buy or do, and says so in the log.
TEST_F(DamagedTablesTest, ACarOrPieceThatTheTablesLackOpensWithNothingToDo) {
  constexpr int kNoRow = 987654;
  auto car = std::make_shared<CarData>();
  car->Name = "StrayCar";
  car->SetCarID(kNoRow);
  UIManager::Ins().Show<CarAdvanceViewController>({car});
  RunFor(0.4f);
  EXPECT_TRUE(IsLocked("CarAdvanceView/SafeArea/BG/Down/LeftBtn"));
  EXPECT_TRUE(IsLocked("CarAdvanceView/SafeArea/BG/Down/RightBtn"));
  Press("CarAdvanceView/SafeArea/CloseBtn");

  auto piece = std::make_shared<EquipData>();
  piece->Name = "StrayPiece";
  piece->SetEquipID(kNoRow);
  UIManager::Ins().Show<EquipInfoViewController>({piece});
  RunFor(0.4f);
  EXPECT_FALSE(IsOn("EquipInfoView/SafeArea/BG/Down/LeftBtn"));
  EXPECT_FALSE(IsOn("EquipInfoView/SafeArea/BG/Down/RightBtn"));
  EXPECT_FALSE(IsOn("EquipInfoView/SafeArea/BG/Down/Lock")) << "it has no chapter to be unlocked by";
  Press("EquipInfoView/SafeArea/CloseBtn");
  EXPECT_FALSE(IsShown<EquipInfoViewController>());
  const auto errors = TakeErrors();
  EXPECT_THAT(errors, testing::Not(testing::IsEmpty()));
  EXPECT_THAT(errors, testing::Each(testing::HasSubstr(std::to_string(kNoRow))));
}

// The goal of a main task about a car or a piece that the tables lack goes without its name, which the log
// reports.
TEST_F(DamagedTablesTest, AMainTaskAboutACarOrPieceThatTheTablesLackSaysSo) {
  constexpr int kNoRow = 987654;
  for (const auto type : {TaskEventType::UseAssignCarPassLevel, TaskEventType::UseAssignEquipPassLevel}) {
    SCOPED_TRACE(static_cast<int>(type));
    const auto& rows = AllTabs().TbTaskMain.DataList;
    const auto row = std::ranges::find(rows, static_cast<int>(type), &cfg::taskmain::TaskMain::Type);
    ASSERT_NE(row, rows.end());
    HubTest::Edit(*row).Param1.at(0) = kNoRow;
    TaskHub::Ins().TaskData().SetCurrMainTaskData(MainTaskData{.MainTaskID = row->ID, .TaskEventType = type});
    UIManager::Ins().Show<MainTaskController>();
    RunFor(0.4f);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(std::to_string(kNoRow))));
    UIManager::Ins().ClearAllWindow();
  }
}

// A tab whose unlock rule lacks its chapter stays shut, which the log reports, and every tab after it still
// follows its own rule.
TEST_F(DamagedTablesTest, ATabWhoseRuleLacksItsChapterStaysShutAndTheOthersFollowTheirs) {
  constexpr int kEquipTab = 1;
  BootWithEdited("Tables/function_tbfunction", kEquipTab, [](auto row, auto&) { (*row)["unlock"] = {2}; });
  TakeErrors();
  UIManager::Ins().GetWindow<MainViewController>()->RefreshBtnShow();
  EXPECT_TRUE(IsLocked("MainView/SafeArea/DownInfo/Menu/Equip"));
  EXPECT_FALSE(IsLocked("MainView/SafeArea/DownInfo/Menu/Garage"));
  EXPECT_TRUE(IsLocked("MainView/SafeArea/DownInfo/Menu/Activity"));
  EXPECT_FALSE(IsLocked("MainView/SafeArea/DownInfo/Menu/Level"));
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("function 1 ")));
}

}  // namespace
}  // namespace test
