/*
 * Script commands that give the player items and report the state of the save and of the current
 * run. Both pass through LoadedUser first, so they fail with a plain message when the save isn't
 * loaded, before any hub is asked for its data.
 */
#include "battle/view/monster_entity_object.h"
#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "data/hubs/equip_hub.h"
#include "data/hubs/garage_hub.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/user_hub.h"
#include "play/player/command.h"
#include "shell/debug/debug_options.h"

namespace play {
namespace {

using namespace tarnwick;

UserHub& LoadedUser() {
  if (!UserHub::Exists()) Fail("the save is not loaded yet");
  return UserHub::Ins();
}

void Grant(Player&, Arguments& arguments, Answer&) {
  const int item = arguments.Integer();
  const int count = arguments.Integer();
  // Checked before the options are touched, so an unknown item leaves them as they were.
  if (!LoadedUser().GetItemTb(item)) Fail("there is no item {}", item);
  DebugOptions& options = DebugOptions::Instance();
  options.ItemId = item;
  options.ItemNum = count;
  // This takes no arguments, so the item and the count have to be in the options before it is
  // called.
  options.AddFrag();
}

int64_t CountLivingMonsters() {
  // The manager is asked for only once it is known to exist. Outside a run the answer is zero, so
  // the state can be read on any screen once the save is loaded.
  if (!GameWorldManager::Exists() || !GameWorldManager::Ins().IsGameing()) return 0;
  return std::ranges::count_if(CurrentBattle().GetMonsterList(),
                               [](auto monster) { return monster->IsAlive(); });
}

void State(Player&, Arguments&, Answer& answer) {
  UserHub& user = LoadedUser();
  answer["coins"] = user.GetCoinNum();
  answer["diamonds"] = user.GetDiamondNum();
  answer["power"] = user.GetPowerNum();
  answer["coupons"] = user.GetAdCoupon();
  answer["level"] = LevelHub::Ins().GetCurrLevel();
  answer["node"] = LevelHub::Ins().GetCurrNode();
  answer["monsters"] = CountLivingMonsters();
  answer["pieces"] = EquipHub::Ins().GetCurrEquip();
  const auto car = GarageHub::Ins().GetCurrPlayCarData();
  answer["car"] = {{"id", car->CarID()},
                   {"stars", car->StarNum()},
                   {"health", car->HealthID()},
                   {"attack", car->AttackID()}};
}

PLAY_COMMAND("grant", "ITEM COUNT", Grant);
PLAY_COMMAND("state", "", State);

}  // namespace

}  // namespace play
