/*
 * Script commands that wait for a scene or change to another. Each change is made by ChangeScene,
 * which is told the event to send and the event's arguments. Endless uses the same event as
 * Battle, with a fixed 1 in place of the level and its own mode.
 */
#include "framework/messages/scene_event_define.h"
#include "play/player/command.h"
#include "play/player/scenes.h"

namespace play {
namespace {

using namespace tarnwick;

void Ready(Player& player, Arguments&, Answer&) { AwaitScene(player); }

void Home(Player& player, Arguments&, Answer&) { ChangeScene<SceneEventDefine::ChangeToHomeScene>(player); }

void Battle(Player& player, Arguments& arguments, Answer&) {
  ChangeScene<SceneEventDefine::ChangeToBattleScene>(player, arguments.Integer(), GameMode::Battle);
}

void Endless(Player& player, Arguments&, Answer&) {
  ChangeScene<SceneEventDefine::ChangeToBattleScene>(player, 1, GameMode::Endless);
}

PLAY_COMMAND("ready", "", Ready);
PLAY_COMMAND("home", "", Home);
PLAY_COMMAND("battle", "LEVEL", Battle);
PLAY_COMMAND("endless", "", Endless);

}  // namespace
}  // namespace play
