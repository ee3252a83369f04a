/*
 * Waits out scene loads and remakes the home screens on request, driving the player's frames until
 * the loading cover has gone.
 */
#include "play/player/scenes.h"

#include "framework/messages/scene_event_define.h"
#include "play/player/command.h"
#include "shell/game_manager.h"
#include "shell/states/fsm_scene_home.h"
#include "ui/framework/popups/loading_view.h"
#include "ui/framework/ui_manager.h"

namespace play {
namespace {

using namespace tarnwick;

constexpr double kLongestLoad = 30;

}  // namespace

void AwaitScene(Player& player) {
  const auto isReady = [] {
    // GameManager is asked first, so the window manager is not touched before the game has
    // started.
    return GameManager::Exists() && !UIManager::Ins().GetWindow<LoadingViewController>();
  };
  if (!player.WaitUntil(isReady, kLongestLoad)) Fail("the scene is still loading");
}

void RebuildHome(Player& player) {
  AwaitScene(player);
  if (!GameManager::Ins().IsIn<FsmSceneHome>()) return;
  UIManager::Ins().ClearAllWindow();
  ChangeScene<SceneEventDefine::ChangeToHomeScene>(player);
}

}  // namespace play
