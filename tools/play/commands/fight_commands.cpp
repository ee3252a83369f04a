/*
 * Script commands that start a fight and act on the one that is running. Fight gathers its setup
 * from words and numbers and hands it to Skirmish, which also adds single monsters. Hurting,
 * levelling up and winning go through AwaitCar, which first lets the game run until the fight has
 * begun. The commands for a skill and the ultimate act at once, so a script must see to it that a
 * battle is there.
 */
#include "battle/entity/damage_mng.h"
#include "battle/entity/player_entity.h"
#include "battle/view/monster_entity_object.h"
#include "battle/view/player_entity_object.h"
#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "play/player/command.h"
#include "play/player/scenes.h"
#include "play/player/stage.h"
#include "shell/table_manager.h"
#include "skirmish/skirmish.h"

namespace play {
namespace {

using namespace tarnwick;

constexpr double kLongestStart = 10;

void ReadOption(Arguments& arguments, SkirmishSetup& setup) {
  // An option takes its own number here, so in "chapter 2 101 quiet" the 2 is the chapter and 101
  // is left for the caller to add as a piece.
  const std::string option = arguments.Word();
  if (option == "chapter") {
    setup.chapter = arguments.Integer();
  } else if (option == "node") {
    setup.node = arguments.Integer();
  } else if (option == "car") {
    setup.car = arguments.Integer();
  } else if (option == "endless") {
    setup.endless = true;
  } else if (option == "quiet") {
    setup.quiet = true;
  } else {
    throw UsageError("there is no option " + option);
  }
}

void Fight(Player& player, Arguments& arguments, Answer&) {
  SkirmishSetup setup;
  // Everything is read before the wait below, so a misspelt option fails before a scene is awaited
  // or a fight begins.
  while (!arguments.IsEmpty()) {
    arguments.NextIsNumber() ? setup.pieces.push_back(arguments.Integer()) : ReadOption(arguments, setup);
  }
  // The fight starts whatever managers are missing, so in the game it must wait for the game's own start-up.
  if (!IsOnStage()) AwaitScene(player);
  Skirmish::Begin(setup);
  // Returns after the start-up time has passed, so that the script's next command meets a fight
  // that is under way.
  player.Wait(Skirmish::kStartSeconds);
}

void AddMonster(Player&, Arguments& arguments, Answer&) {
  const int id = arguments.Integer();
  std::optional<Vec2> position;
  // Braces evaluate from left to right, so X is read before Y. Without the two numbers the
  // position stays empty and the choice is left to Skirmish.
  if (!arguments.IsEmpty()) position = Vec2{arguments.Number(), arguments.Number()};
  Skirmish::AddMonster(id, position);
}

void ChooseSkill(Player&, Arguments& arguments, Answer&) {
  PlayerEntity* car = CurrentBattle().GetPlayerEntity();
  if (!car) throw UsageError("no node is running");
  car->AddSkill(&AllTabs().TbSkill.Get(arguments.Integer()), true);
}

PlayerEntity& AwaitCar(Player& player) {
  // The battle is looked up anew at each check, not held across the wait.
  if (!player.WaitUntil([] { return CurrentBattle().GetGameStart(); }, kLongestStart))
    Fail("no fight has begun");
  return *CurrentBattle().GetPlayerEntity();
}

void Hurt(Player& player, Arguments& arguments, Answer&) {
  const PlayerEntity& car = AwaitCar(player);
  // The share is of the full health, not of what is left, so the same command asks for the same
  // damage however often it has been given.
  const float damage = car.GetMaxHP() * Percent(static_cast<float>(arguments.Number()));
  DamageMng::HandleDamge({.uBeatenEntityID = car.GetId(), .demageValue = damage});
}

void LevelUp(Player& player, Arguments&, Answer&) {
  AwaitCar(player);
  CurrentBattle().AddExp(std::numeric_limits<float>::max());
}

void Win(Player& player, Arguments&, Answer&) {
  AwaitCar(player);
  CurrentBattle().SetPassLevelVictory();
}

PLAY_COMMAND("hurt", "PERCENT", Hurt);
PLAY_COMMAND("levelup", "", LevelUp);
PLAY_COMMAND("win", "", Win);
void FireUltimate(Player&, Arguments&, Answer&) { CurrentBattle().GetPlayerEntityObject()->StartSkill(); }

PLAY_COMMAND("ultimate", "", FireUltimate);
PLAY_COMMAND("fight", "[chapter N] [node N] [car ID] [endless] [quiet] MERGE_ID...", Fight);
PLAY_COMMAND("monster", "ID [X Y]", AddMonster);
PLAY_COMMAND("skill", "ID", ChooseSkill);

}  // namespace
}  // namespace play
