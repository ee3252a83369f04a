#include "shell/states/fsm_scene_battle.h"

#include "battle/world/game_world_manager.h"
#include "battle/world/world_base.h"
#include "shell/scene_load_utility.h"
#include "ui/battle/hud/game_cross_stage_view.h"
#include "ui/battle/hud/game_top_view.h"
#include "ui/battle/prepare/game_main_view.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {

void FsmSceneBattle::OnEnter() {
  UIManager::Ins().ClearAllWindow();
  GameWorldManager::Ins().GetCurrWorld()->GameEnter();
  SceneState::OnEnter();
}

void FsmSceneBattle::OnExit() {
  SceneState::OnExit();
  UIManager::Ins().ClearAllWindow();
  GameWorldManager::Ins().GetCurrWorld()->GameExit();
  Assets().UnloadUnused();
}

Routine FsmSceneBattle::Prepare() {
  co_await SceneLoadUtility::LoadSceneRoutine("Game");
  UIManager::Ins().ShowWindowAsync<GameCrossStageViewController>();
  UIManager::Ins().ShowWindowAsync<GameMainViewController>();
  co_await EndOfFrame();
  UIManager::Ins().ShowWindowAsync<GameTopViewController>();
}

}  // namespace tarnwick
