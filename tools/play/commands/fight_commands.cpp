#include "battle/view/monster_entity_object.h"
#include "play/player/command.h"
#include "skirmish/skirmish.h"

namespace play {
namespace {

using namespace tarnwick;

void ReadOption(Arguments& arguments, SkirmishSetup& setup) {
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
  while (!arguments.IsEmpty()) {
    arguments.NextIsNumber() ? setup.pieces.push_back(arguments.Integer()) : ReadOption(arguments, setup);
  }
  Skirmish::Begin(setup);
  player.Wait(Skirmish::kStartSeconds);
}

void AddMonster(Player&, Arguments& arguments, Answer&) {
  const int id = arguments.Integer();
  std::optional<Vec2> position;
  if (!arguments.IsEmpty()) position = Vec2{arguments.Number(), arguments.Number()};
  Skirmish::AddMonster(id, position);
}

PLAY_COMMAND("fight", "[chapter N] [node N] [car ID] [endless] [quiet] MERGE_ID...", Fight);
PLAY_COMMAND("monster", "ID [X Y]", AddMonster);

}  // namespace
}  // namespace play
