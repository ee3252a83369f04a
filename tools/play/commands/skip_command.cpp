/*
 * Moves a save forward by whole chapters and by rounds of upgrades. Chapters are passed first,
 * then each round raises the pieces and the cars by one step, granting the cost just before it is
 * spent. The best pieces are then left to AutoEquip, and the home scene is rebuilt last, when the
 * data has stopped changing.
 */
#include "config/chapter_tables.h"
#include "data/hubs/equip_hub.h"
#include "data/hubs/garage_hub.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/user_hub.h"
#include "play/player/command.h"
#include "play/player/scenes.h"
#include "shell/global_config.h"
#include "shell/table_manager.h"

namespace play {
namespace {

using namespace tarnwick;

constexpr AttributeType kCarAttributes[] = {AttributeType::HealthAdd, AttributeType::AttackAdd,
                                            AttributeType::UltiSkillAtk, AttributeType::UltiSkillCD};

// Its boxes stay unclaimed.
void PassChapter() {
  LevelHub& levels = LevelHub::Ins();
  // Read once, so that the nodes, the wave and the reward all belong to one chapter even if the
  // current level moves on meanwhile.
  const int chapter = levels.GetCurrLevel();
  for (int node = 1; node <= GlobalConfig::EachLevelNodeNum; ++node) levels.SetPassNode(chapter, node);
  levels.SetWave(chapter, GlobalConfig::WaveEachLevel);
  for (const auto& reward : AllTabs().TbChapter.Get(chapter).ClearReward)
    UserHub::Ins().AddItemNum(reward.Id, reward.Num);
}

void UpgradePieces() {
  EquipHub& equipment = EquipHub::Ins();
  for (const auto& piece : equipment.EquipPackData().AllEquipDic().Values()) {
    const auto& row = AllTabs().TbWeapon.Get(piece->EquipID());
    // Locked pieces and those whose row asks for no material are passed over; the two reads below
    // need that list filled.
    if (piece->Lock() || row.NeedWeapon.empty()) continue;
    // The first number is the item and the second the count: 5, 20 adds 20 of item 5.
    UserHub::Ins().AddItemNum(row.NeedWeapon.at(0), row.NeedWeapon.at(1));
    UserHub::Ins().AddCoinNum(row.NeedGold);
    equipment.UpgradeEquip(row.ID);
  }
}

// A locked car is bought first, so that every car ends with the same levels and stars.
void UpgradeCar(const cfg::car::Car& row) {
  GarageHub& garage = GarageHub::Ins();
  if (garage.IsLock(row.ID)) {
    UserHub::Ins().AddItemNum(row.Unlock.at(0).Id, row.Unlock.at(0).Num);
    garage.UnlockCar(row.ID);
  }
  for (const AttributeType attribute : kCarAttributes) garage.UpgradeCarAtrr(row.ID, attribute);
  // Has to come before the lookup below, where a car with 2 stars reads entry 2 and at() throws
  // past the end.
  if (garage.IsAdvanceMax(row.ID)) return;
  const auto& star = row.StarUp.at(garage.GetCarData(row.ID)->StarNum());
  UserHub::Ins().AddItemNum(star.StarNeedItem, star.StarNeedNum);
  garage.AdvanceCar(row.ID);
}

void Skip(Player& player, Arguments& arguments, Answer&) {
  const int chapters = arguments.Integer();
  const int upgrades = arguments.IsEmpty() ? 0 : arguments.Integer();
  if (!LevelHub::Exists()) Fail("the save is not loaded yet");
  // Asked again before each chapter, so a number larger than what is left ends quietly at the last
  // one.
  for (int i = 0; i < chapters && !LevelHub::Ins().IsPassLastLevel(); ++i) PassChapter();
  for (int i = 0; i < upgrades; ++i) {
    UpgradePieces();
    for (const auto& car : AllTabs().TbCar.DataList) UpgradeCar(car);
  }
  EquipHub::Ins().AutoEquip();
  RebuildHome(player);
}

PLAY_COMMAND("skip", "CHAPTERS [UPGRADES]", Skip);

}  // namespace
}  // namespace play
