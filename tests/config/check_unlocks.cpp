/*
 * Tests when functions and guides open, first row by row and then against the chapters, weapons,
 * slots and first main task that they depend on. CheckUnlocks proves that the rows looked up by
 * fixed id exist and that unlock lists have a known shape; the later steps index them without
 * looking again. It therefore returns early if the shared fault list holds anything, even a fault
 * left by a check that ran before it.
 */
#include <algorithm>

#include "config/equip_type.h"
#include "config/table_check.h"

namespace test {
namespace {

using cfg::function::Function;

constexpr int kCoin = 1, kCoupon = 3;
constexpr int kEquipTab = 1, kShopTab = 2, kLevelsTab = 7, kEndless = 13, kMainTasks = 14;
constexpr int kFirstGuide = 101, kNewPieceGuide = 102, kUpgradeGuide = 103, kCellsGuide = 104,
              kRefreshGuide = 105, kTaskGuide = 106;
// Rows of TbGlobalConfig, numbered apart from the functions above: 101 is a guide there and the
// starting coins here.
constexpr int kStartingCoins = 101, kMostPower = 107, kPowerSeconds = 108, kPowerStep = 109,
              kUltimateChapter = 118, kStorageChapter = 122;
// A task's Type, not a row id, though kMainTasks has the same number.
constexpr int kPassChapter = 14;

// The chapter after which a function or guide opens; 0 for always.
int OpensAfter(const cfg::Tables& tables, int function) { return tables.TbFunction[function].Unlock[1]; }

// Each id passed here must be in the TbGlobalConfig list in CheckUnlocks, which reports a missing
// row before this looks it up.
int Setting(const cfg::Tables& tables, int id) { return tables.TbGlobalConfig[id].Value3; }

// Adds up repeated entries, so 5 and 7 of one item count as 12; an item that is not listed gives
// 0.
int Amount(const std::vector<cfg::item::reward>& rewards, int item) {
  int amount = 0;
  for (const auto& reward : rewards) amount += reward.Id == item ? reward.Num : 0;
  return amount;
}

void CheckSettings(TableCheck& check) {
  const cfg::Tables& tables = check.tables;
  const auto within = [&](int id, int lowest, int highest) {
    check.At(tables.TbGlobalConfig, id).Within("value3", Setting(tables, id), lowest, highest);
  };
  // The highest chapter accepted below is one less than this count: with 20 chapters, 19 passes
  // and 20 is a fault.
  const int chapters = std::ssize(tables.TbChapter.DataList);
  check.At(tables.TbGlobalConfig, kPowerSeconds).Positive("value3", Setting(tables, kPowerSeconds));
  // Equal bounds allow just the value 1.
  within(kPowerStep, 1, 1);
  within(kUltimateChapter, 0, chapters - 1);
  within(kStorageChapter, 0, chapters - 1);
  // Generic because chapters and endless levels are rows of different types; a cost equal to the
  // limit still passes.
  const auto affordable = [&](const auto& level, const RowCheck& row) {
    row.Within("cost_ap", level.CostAp, 0, Setting(tables, kMostPower));
  };
  check.EachRow(tables.TbChapter, affordable);
  check.EachRow(tables.TbLevelEndless, affordable);
  check.EachRow(tables.TbWeapon, [&](const auto& weapon, const RowCheck& row) {
    row.Within("need_Unlock", weapon.NeedUnlock, 0, chapters - 1);
  });
}

void CheckOrder(TableCheck& check) {
  const cfg::Tables& tables = check.tables;
  // Both bounds are inclusive, and 0 means open from the start.
  const auto opens = [&](int id, int earliest, int latest) {
    check.At(tables.TbFunction, id).Within("unlock", OpensAfter(tables, id), earliest, latest);
  };
  for (const int id : {kShopTab, kLevelsTab, kFirstGuide, kCellsGuide}) opens(id, 0, 0);
  opens(kUpgradeGuide, 1, 1);
  opens(kRefreshGuide, 1, 1);
  // If the task guide opens after chapter 5, this one may open after 2, 3 or 4. A task guide at 2
  // or lower leaves no value that passes.
  opens(kNewPieceGuide, 2, OpensAfter(tables, kTaskGuide) - 1);
  opens(kEquipTab, 0, OpensAfter(tables, kUpgradeGuide));
  opens(kMainTasks, 0, OpensAfter(tables, kTaskGuide));
  opens(kEndless, 1, std::ssize(tables.TbChapter.DataList) - 1);
}

// Each guide points at something that must then be there, or it traps the player.
void CheckGuides(TableCheck& check) {
  const cfg::Tables& tables = check.tables;
  const auto guide = [&](int id) { return check.At(tables.TbFunction, id); };
  for (const int id : {kCellsGuide, kRefreshGuide})
    guide(id).Require(Amount(tables.TbFunction[id].Reward, kCoupon) > 0, "reward", "needs a coupon");

  const auto& gun = tables.TbWeapon[cfg::EquipType::gun];
  const auto& prize = tables.TbChapter[1].PassReward;
  // The size is tested before the item id and the amount are read from NeedWeapon. Coins may come
  // from both sources: 100 at the start and 50 as the prize cover a price of 150.
  const bool isPaidFor = gun.NeedUnlock == 0 && gun.NeedWeapon.size() == 2 &&
                         Amount(prize, gun.NeedWeapon[0]) >= gun.NeedWeapon[1] &&
                         Amount(prize, kCoin) + Setting(tables, kStartingCoins) >= gun.NeedGold;
  check.At(tables.TbChapter, 1).Require(isPaidFor, "pass_reward", "must pay for the gun's first upgrade");

  // Both counts want this very chapter; a piece or slot that opened earlier is not new and does
  // not count.
  const int chapter = OpensAfter(tables, kNewPieceGuide);
  guide(kNewPieceGuide)
      .Require(std::ranges::count(tables.TbWeapon.DataList, chapter, &cfg::weapon::Weapon::NeedUnlock) > 0 &&
                   std::ranges::count(tables.TbUnlockPlace.DataList, chapter,
                                      &cfg::unlockplace::UnlockPlace::NeedChapter) > 0,
               "unlock", "needs a new piece and a new slot");

  const auto& task = tables.TbTaskMain.DataList[0];
  // Param1 must hold one number and no more: [5] if the task guide opens after chapter 4.
  const bool isNextChapter =
      task.Type == kPassChapter && task.Param1 == std::vector{OpensAfter(tables, kTaskGuide) + 1};
  check.At(tables.TbTaskMain, task.ID)
      .Require(isNextChapter && task.Goui == kLevelsTab, "Param1",
               "must lead to the chapter at which its guide runs");
}

}  // namespace

void CheckUnlocks(TableCheck& check) {
  const cfg::Tables& tables = check.tables;
  check.HasRows(tables.TbGlobalConfig,
                {101, 102, 104, 105, 107, 108, 109, 111, 112, 114, 116, 117, 118, 121, 122, 123, 124});
  check.HasRows(tables.TbFunction, {1, 2, 3, 4, 6, 7, 8, 9, 10, 13, 14, 15, 101, 102, 103, 104, 105, 106});
  check.EachRow(tables.TbFunction, [](const Function& function, const RowCheck& row) {
    // [2, 3] opens after chapter 3, while [2, 0] is refused. OpensAfter relies on this shape when
    // it reads the second number.
    const bool isGated = function.Unlock.size() == 2 && function.Unlock[0] == 2 && function.Unlock[1] > 0;
    row.Require(isGated || function.Unlock == std::vector{1, 0}, "unlock", "must be [1, 0] or [2, chapter]");
    // A function may give nothing, but Rewards would report an empty list.
    if (!function.Reward.empty()) row.Rewards("reward", function.Reward);
  });
  // The rest compares rows of many tables, and takes for granted that they are sound in themselves.
  if (!check.faults.empty()) return;
  CheckSettings(check);
  CheckOrder(check);
  CheckGuides(check);
}

}  // namespace test
