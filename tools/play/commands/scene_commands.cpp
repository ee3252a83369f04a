#include "framework/messages/scene_event_define.h"
#include "play/player/command.h"
#include "shell/game_manager.h"
#include "ui/framework/popups/loading_view.h"
#include "ui/framework/ui_manager.h"

namespace play {
namespace {

using namespace tarnwick;

constexpr double kLongestLoad = 30;

void AwaitScene(Player& player) {
  const auto isReady = [] {
    return GameManager::Exists() && !UIManager::Ins().GetWindow<LoadingViewController>();
  };
  if (!player.WaitUntil(isReady, kLongestLoad)) Fail("the scene is still loading");
}

template <class Change, class... Fields>
void ChangeScene(Player& player, Fields... fields) {
  AwaitScene(player);
  Change::SendEventMessage(fields...);
  AwaitScene(player);
}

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
