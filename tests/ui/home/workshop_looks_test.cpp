/*
 * Looks at the equipment tab and the garage in two states: a player two chapters in, and one with
 * fourteen chapters, full stocks and upgraded pieces. The hubs are filled before a tab is opened,
 * and the tabs are then walked by text commands. A window is closed before the next step, since
 * the walk goes on in the screen beneath it.
 */
#include "data/hubs/equip_hub.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/user_hub.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/equip/equip_info_view.h"
#include "ui/looks_test.h"

namespace test {
namespace {

using namespace tarnwick;

const std::string kTabs = "tap MainView/SafeArea/DownInfo/Menu/";
const std::string kLists = "tap EquipView/SafeArea/Middle/ShopScroll/Viewport/Content/";
const std::string kGarage = "tap GarageView/SafeArea/bgU/Up/";

class SlowWorkshopLooks : public LooksTest {
 public:
  void PassChapters(int last) {
    for (int level = 1; level <= last; ++level) LevelHub::Ins().SetPassNode(level, 3);
  }
  void Inspect(const std::string& what) { Look("workshop-" + what); }
  // The wait gives the window time to go before the next command.
  void Close(const std::string& view) {
    Run("close " + view);
    Run("wait 0.4");
  }
  // Shown through the UI manager rather than by a tap in the list, so a piece that is still locked
  // can be opened as well.
  static void ShowDetails(const std::shared_ptr<EquipData>& piece) {
    UIManager::Ins().Show<EquipInfoViewController>({piece});
  }
  // Runs only the audit on each piece, without a look of its own.
  void AuditEveryPiece() {
    for (const auto& piece : EquipHub::Ins().EquipPackData().AllEquipDic().Values()) {
      ShowDetails(piece);
      Run("wait 0.4");
      Run("audit");
      Close("EquipInfoView");
    }
  }
};

TEST_P(SlowWorkshopLooks, OfANewPlayerPassTheAudit) {
  PassChapters(2);
  Run(kTabs + "Equip");
  Inspect("equip");
  AuditEveryPiece();
  ShowDetails(EquipHub::Ins().GetEquipData(10801));
  Inspect("details-locked");
  Close("EquipInfoView");

  Run(kTabs + "Garage");
  Inspect("garage");
  Run(kGarage + "UpgradeBtn");
  Inspect("stars");
  Close("CarAdvanceView");
  Run(kGarage + "RightBtn");
  Inspect("garage-locked");
  Run(kGarage + "UnlockBtn");
  Inspect("sources");
}

TEST_P(SlowWorkshopLooks, OfAVeteranPassTheAudit) {
  PassChapters(14);
  // Coins, parts and shards are in stock before the upgrades, unlocks and stars below.
  UserHub::Ins().SetCoinNum(900000);
  for (int parts = 2001; parts <= 2014; ++parts) UserHub::Ins().AddItemNum(parts, 999);
  for (int shards = 3001; shards <= 3006; ++shards) UserHub::Ins().AddItemNum(shards, 999);
  for (const int first : EquipHub::Ins().EquipPackData().AllEquipDic().Keys()) {
    // Each level of a piece has the next id, so the loop upgrades first, first + 1 and so on. For
    // 10001, nine steps go through 10001 to 10009 and end at 10010, the piece shown as
    // details-max; the others take eight.
    for (int step = 0; step < (first == 10001 ? 9 : 8); ++step) EquipHub::Ins().UpgradeEquip(first + step);
  }
  EquipHub::Ins().AutoEquip();
  Run(kTabs + "Equip");
  Inspect("equip-full");
  AuditEveryPiece();
  ShowDetails(EquipHub::Ins().GetEquipData(10010));
  Inspect("details-max");
  Close("EquipInfoView");
  Run(kLists + "Unlock/UnlockEquip/#0");
  Inspect("details");
  Run("tap EquipInfoView/SafeArea/BG/Down/RightBtn");
  Inspect("swap");

  Run(kTabs + "Garage");
  for (int car = 2; car <= 6; ++car) {
    Run(kGarage + "RightBtn");
    Run(kGarage + "UnlockBtn");
    Run(kGarage + "UpgradeBtn");
    Run("until CarAdvanceView");
    // Later cars get more taps: 5 for car 2, up to 9 for car 6.
    for (int star = 0; star < car + 3; ++star) Run("tap CarAdvanceView/SafeArea/BG/Down/LeftBtn");
    Inspect("stars-full");
    Close("CarAdvanceView");
    Inspect(Format("garage-car{0}", car));
  }
}

INSTANTIATE_LOOKS(SlowWorkshopLooks);

}  // namespace
}  // namespace test
